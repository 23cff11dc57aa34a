/*
 * Reads and writes the settings table through SQLite and turns its status codes into `Error`.
 * Calls pass their status to `Check`, whose two flags steer the rest: a damaged file is reported
 * at once, while an unwritable one is read through a second, read-only connection. The constructor
 * tries to make the table, and `Write` tries again if that failed. Statements are owned by local
 * `Statement` objects, so an exception finalizes them before the database closes.
 */
#include "engine/platform/SettingsFile.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <cctype>
#include <cstring>

namespace torvane {

namespace {

/// How long to wait for another copy of the game that shares the folder.
constexpr int BusyMilliseconds = 250;

std::string TextAt(sqlite3_stmt* row, int column) {
    // Taken by length, so zero bytes inside the text survive. A NULL column gives a null pointer
    // and length 0, hence an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

SettingsFile::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // `SQLITE_STATIC` makes no copy: the text must stay alive and unchanged until the statement
    // has run. `Write` binds from its own arguments, which do.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
void Bind(sqlite3_stmt* statement, int index, int number) {
    sqlite3_bind_int(statement, index, number);
}
void Bind(sqlite3_stmt* statement, int index, float number) {
    // The value column has no declared type, so SQLite converts nothing: 1.0 is stored as a real
    // and `ValueAt` returns a float, not an int.
    sqlite3_bind_double(statement, index, number);
}

/// What a player can do something about, in plain words.
const char* Cause(int status) {
    // Extended codes keep the basic one in the low byte: 517, a kind of busy, becomes 5,
    // `SQLITE_BUSY`.
    switch (status & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program holds the file locked";
    case SQLITE_READONLY: return "the file is read-only";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "permission is denied";
    case SQLITE_CANTOPEN: return "the file cannot be opened";
    case SQLITE_FULL: return "the disk is full";
    default: return sqlite3_errstr(status);
    }
}

} // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path) : database(nullptr, sqlite3_close), path(path) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it is owned before `Check`
    // can throw.
    database.reset(opened);
    Check(status);
    // Set before `PrepareTable`, which may already meet a lock.
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    try {
        PrepareTable();
    } catch (const Error& error) {
        // What cannot be written yet can still be read; the first write tries again.
        if (error.Damaged) throw;
    }
}

SettingsFile::SettingsFile(const std::filesystem::path& path, Unchanging /*tag*/)
    : database(nullptr, sqlite3_close), path(path) {
    std::string address = "file:";
    for (const char c : path.string()) {
        // Other characters are escaped, or a "?" or "#" in a folder name would end the path early.
        // "my saves" becomes "my%20saves".
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/._-~", c)) address += c;
        else address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    // SQLite then takes no locks and looks for no changes, so this connection serves for one read
    // and is dropped.
    address += "?immutable=1";
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database.reset(opened);
    Check(status);
}

void SettingsFile::PrepareTable() {
    // With a write-ahead log a commit need not wait for the disk, and so costs no frame.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
    // Reached only if all the statements passed; otherwise `Write` prepares the table again.
    prepared = true;
}

bool SettingsFile::HasTable() {
    // Asks SQLite's own schema table, which every database has, so a missing settings table gives
    // no row instead of an error.
    const Statement found = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    return Check(sqlite3_step(found.get())) == SQLITE_ROW;
}

SettingsFile::Table SettingsFile::Read() {
    try {
        return ReadTable();
    } catch (const Error& error) {
        // A lock is neither damaged nor unwritable, so it is thrown on to the caller, who can try
        // later.
        if (error.Damaged || !error.Unwritable) throw;
        return SettingsFile(path, Unchanging{}).ReadTable();
    }
}

SettingsFile::Table SettingsFile::ReadTable() {
    // Gives the single row "ok" or the first problem found. It runs before any setting is read, so
    // a damaged file yields no half-filled table.
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    if (Check(sqlite3_step(verdict.get())) != SQLITE_ROW || TextAt(verdict.get(), 0) != "ok")
        throw Error("it fails its check", true);

    Table table;
    // A file that another program has only just made, and holds, may have no table yet.
    if (!prepared && !HasTable()) return table;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) table[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    NoteOtherColumns();
    return table;
}

void SettingsFile::NoteOtherColumns() {
    const Statement columns = Prepare("SELECT name FROM pragma_table_info('settings')");
    std::vector<std::string> others;
    while (Check(sqlite3_step(columns.get())) == SQLITE_ROW)
        if (std::string name = TextAt(columns.get(), 0); name != "key" && name != "value")
            others.push_back(std::move(name));
    // Another version may have added them; they are left to it.
    if (!others.empty())
        Log::Warning("{}: the settings table has columns that this version leaves alone ({}); it keeps the key and the "
                     "value of each setting",
                     path.string(), fmt::join(others, ", "));
}

void SettingsFile::Write(const Table& table, const std::set<std::string>& keys) {
    // A `Write` that threw midway leaves its transaction open, and a `BEGIN` inside it would fail
    // with a plain error, which `Check` takes for damage.
    if (!sqlite3_get_autocommit(database.get())) Execute("ROLLBACK");
    // Has to precede `BEGIN`, as SQLite cannot switch to a write-ahead log inside a transaction.
    if (!prepared) PrepareTable();
    // Takes the write lock now, so another writer is met here and not halfway through the keys.
    Execute("BEGIN IMMEDIATE");
    // Replaces the old row only because `key` is the primary key; otherwise it would add a second
    // one.
    const Statement store = Prepare("REPLACE INTO settings (key, value) VALUES (?, ?)");
    const Statement remove = Prepare("DELETE FROM settings WHERE key = ?");
    for (const std::string& key : keys) {
        const auto found = table.find(key);
        sqlite3_stmt* statement = found == table.end() ? remove.get() : store.get();
        Bind(statement, 1, key);
        if (found != table.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
        Check(sqlite3_step(statement));
        // A statement that has run must be reset before it can be bound to the next key.
        sqlite3_reset(statement);
    }
    // Until this succeeds the file keeps its former values, whichever key failed.
    Execute("COMMIT");
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves `statement` null, so throwing here leaks nothing.
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void SettingsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int SettingsFile::Check(int status) {
    // Good codes are passed back, so callers can tell a row from the end of the rows.
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements are fixed, so a plain error means that the file holds something other than our table.
    const int kind = status & 0xFF;
    // A lock or a full disk sets neither flag, which marks the failure as one that may pass.
    throw Error(Cause(status), kind == SQLITE_CORRUPT || kind == SQLITE_NOTADB || kind == SQLITE_ERROR,
                kind == SQLITE_READONLY || kind == SQLITE_CANTOPEN || kind == SQLITE_PERM);
}

} // namespace torvane
