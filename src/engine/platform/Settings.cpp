#include "engine/platform/Settings.h"

#include "engine/core/Log.h"
#include "engine/platform/SettingsFile.h"

#include <optional>
#include <utility>

namespace torvane::Settings {

namespace fs = std::filesystem;

namespace {

struct Store {
    SettingsFile::Table Values, Overrides;
    std::set<std::string> Unsaved;
    std::optional<SettingsFile> File;
    bool WarnedOfWriting = false;
} store;

template <class T>
T Get(std::string_view key, T fallback) {
    const SettingsFile::Table& table = store.Overrides.contains(key) ? store.Overrides : store.Values;
    const auto found = table.find(key);
    const T* value = found == table.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, SettingsFile::Value value) {
    if (!store.Overrides.empty()) store.Overrides.erase(std::string(key));
    const auto found = store.Values.find(key);
    if (found != store.Values.end() && found->second == value) return;
    store.Values[std::string(key)] = std::move(value);
    store.Unsaved.emplace(key);
}

void ReadFile(const fs::path& path) {
    store.File.emplace(path);
    store.Values = store.File->Read();
}

/// Under a name that no earlier casualty has.
fs::path MoveAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    fs::rename(path, aside);
    for (const char* companion : {"-wal", "-shm"})
        if (fs::exists(path.string() + companion)) fs::rename(path.string() + companion, aside.string() + companion);
    return aside;
}

void ReadOrReplaceFile(const fs::path& path) {
    try {
        ReadFile(path);
    } catch (const SettingsFile::Error& error) {
        if (!error.Damaged) throw;
        store.File.reset();
        Log::Warning("The settings are damaged ({}); they are kept as {}, and the game starts on defaults",
                     error.what(), MoveAside(path).string());
        ReadFile(path);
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
    return store.Values.contains(key);
}

void Delete(std::string_view key) {
    if (store.Values.erase(std::string(key))) store.Unsaved.emplace(key);
}

void DeleteAll() {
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
    if (!store.File || store.Unsaved.empty()) return;
    try {
        store.File->Write(store.Values, store.Unsaved);
        store.Unsaved.clear();
    } catch (const SettingsFile::Error& error) {
        if (!std::exchange(store.WarnedOfWriting, true)) Log::Warning("The settings cannot be saved: {}", error.what());
    }
}

void Open(const fs::path& folder) {
    Close();
    if (folder.empty()) return;
    try {
        fs::create_directories(folder);
        ReadOrReplaceFile(folder / "settings.db");
    } catch (const std::runtime_error& error) {
        store.File.reset();
        Log::Warning("The data folder {} cannot be written ({}); settings and records will not be kept",
                     folder.string(), error.what());
    }
}

void Close() {
    Save();
    store = {};
}

} // namespace torvane::Settings
