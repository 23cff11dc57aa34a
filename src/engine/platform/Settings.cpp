/*
 * Keeps the settings in memory and carries changes to the file in batches. Getters look at the
 * overrides first, then at `Values`; setters change `Values` and note the key in `Unsaved`, and
 * `Commit` writes the noted keys. Trouble with the file therefore delays saving but never stops a
 * read or a change. All state sits in one `store` without a lock, so calls from several threads
 * must not overlap.
 */
#include "engine/platform/Settings.h"

#include "engine/core/Log.h"
#include "engine/platform/SettingsFile.h"

#include <chrono>
#include <optional>
#include <utility>

namespace torvane::Settings {

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

/// After a failed attempt the next waits this long, twice as long after each further one, up to the longest: each
/// attempt at a locked file costs a frame its wait for the lock.
constexpr Clock::duration FirstRetry = std::chrono::seconds(2), LongestRetry = std::chrono::seconds(32);

struct Store {
    SettingsFile::Table Values, Overrides;
    // Keys only. At the commit a key that `Values` still has is stored, and one that it lacks is
    // deleted from the file.
    std::set<std::string> Unsaved;
    // Empty while the settings live in memory only; `Commit` then does nothing.
    std::optional<SettingsFile> File;
    fs::path Path;
    /// The file was opened but could not be read: what it holds is taken in at the first save that can.
    bool Unread = false;
    // Stays true from the first failed commit to the next good one, so a long lock is logged once
    // and not at each attempt.
    bool WarnedOfWriting = false;
    Clock::time_point NextAttempt{};
    Clock::duration Retry = FirstRetry;
} store;

template <class T>
T Get(std::string_view key, T fallback) {
    // An override hides the stored value even when its type is not `T`: the caller then gets the
    // fallback.
    const SettingsFile::Table& table = store.Overrides.contains(key) ? store.Overrides : store.Values;
    const auto found = table.find(key);
    const T* value = found == table.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, SettingsFile::Value value) {
    // Comes before the early return, so that writing the value already stored still ends the
    // override.
    if (!store.Overrides.empty()) store.Overrides.erase(std::string(key));
    const auto found = store.Values.find(key);
    // An equal value marks nothing, so setting the same one every frame causes no write. The type
    // counts too: int 1 and float 1 differ.
    if (found != store.Values.end() && found->second == value) return;
    store.Values[std::string(key)] = std::move(value);
    store.Unsaved.emplace(key);
}

void ReadFile(const fs::path& path) {
    store.Path = path;
    // `File` is set before the read. If the read throws, `File` stays, and by that `Open` tells a
    // file it may try again from one that never opened.
    store.File.emplace(path);
    store.Values = store.File->Read();
}

/// Under a name that no earlier casualty has.
fs::path MoveAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    fs::rename(path, aside);
    // SQLite finds these two by the database's name. Left behind, they would be taken for the new
    // file's, and the kept copy could lack its latest commits.
    for (const char* companion : {"-wal", "-shm"})
        if (fs::exists(path.string() + companion)) fs::rename(path.string() + companion, aside.string() + companion);
    return aside;
}

void ReadOrReplaceFile(const fs::path& path) {
    try {
        ReadFile(path);
    } catch (const SettingsFile::Error& error) {
        if (!error.Damaged) throw;
        // Closes the database before its files are renamed.
        store.File.reset();
        // This call also does the move, in its last argument; without it `ReadFile` would open the
        // damaged file again.
        Log::Warning("The settings are damaged ({}); they are kept as {}, and the game starts on defaults",
                     error.what(), MoveAside(path).string());
        ReadFile(path);
    }
}

/// Takes in what the file holds under the changes of this session, which win.
void CatchUp() {
    // If this throws, `Values` and `Unread` are untouched and a later commit starts over. Example:
    // the file has a=1 and c=3, and the session set a=5; the result is a=5, c=3.
    SettingsFile::Table stored = store.File->Read();
    for (const std::string& key : store.Unsaved) {
        const auto found = store.Values.find(key);
        if (found == store.Values.end()) stored.erase(key);
        else stored[key] = found->second;
    }
    store.Values = std::move(stored);
    store.Unread = false;
    Log::Info("The settings are read at last");
}

// `whenever` skips the wait after a failure; `Close` passes true, as it has no later chance.
void Commit(bool whenever) {
    if (!store.File || (store.Unsaved.empty() && !store.Unread)) return;
    if (!whenever && Clock::now() < store.NextAttempt) return;
    try {
        if (store.Unread) CatchUp();
        if (!store.Unsaved.empty()) store.File->Write(store.Values, store.Unsaved);
        // Reached only when the write went through; after a failure the keys stay noted for the
        // next attempt.
        store.Unsaved.clear();
        store.Retry = FirstRetry;
        if (std::exchange(store.WarnedOfWriting, false))
            Log::Info("The settings are saved again to {}", store.Path.string());
    } catch (const SettingsFile::Error& error) {
        // Successive failures wait 2, 4, 8, 16 and then 32 s each time.
        store.NextAttempt = Clock::now() + store.Retry;
        store.Retry = std::min(store.Retry * 2, LongestRetry);
        if (!std::exchange(store.WarnedOfWriting, true))
            Log::Warning("The settings cannot be saved yet to {}: {}; the game keeps them and tries again",
                         store.Path.string(), error.what());
    }
}

} // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}
int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
bool Has(std::string_view key) {
    // Looks at stored values only; an override does not make a key present.
    return store.Values.contains(key);
}

void Delete(std::string_view key) {
    if (store.Values.erase(std::string(key))) store.Unsaved.emplace(key);
}

void DeleteAll() {
    // The keys must be noted, since an empty `Values` alone would leave the rows in the file.
    for (const auto& [key, value] : std::exchange(store.Values, {})) store.Unsaved.insert(key);
}

void Override(std::string_view key, std::string_view value) {
    store.Overrides[std::string(key)] = std::string(value);
}
void Override(std::string_view key, float value) {
    store.Overrides[std::string(key)] = value;
}
void EndOverrides() {
    store.Overrides.clear();
}

void Save() {
    Commit(false);
}

void Open(const fs::path& folder) {
    // Commits and drops the previous store first, so its changes cannot reach the new folder.
    Close();
    if (folder.empty()) return;
    try {
        fs::create_directories(folder);
        ReadOrReplaceFile(folder / "settings.db");
    } catch (const std::runtime_error& error) {
        if (store.File) {
            // Opened, but locked for now: what this session changes is kept for when it can be read.
            store.Unread = true;
            Log::Warning("The settings in {} cannot be read yet: {}; the game starts on defaults and takes them in, "
                         "under this session's changes, as soon as it can",
                         store.Path.string(), error.what());
            return;
        }
        Log::Warning("The data folder {} cannot be written ({}); settings and records will not be kept",
                     folder.string(), error.what());
    }
}

void Close() {
    // Has to come before the reset, which discards the unsaved keys, the overrides and the open
    // file.
    Commit(true);
    store = {};
}

} // namespace torvane::Settings
