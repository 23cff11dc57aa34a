#include "engine/platform/SettingsFile.h"

#include <sqlite3.h>

namespace torvane {

namespace {

/// How long to wait for another copy of the game that shares the folder.
constexpr int BusyMilliseconds = 250;

std::string TextAt(sqlite3_stmt* row, int column) {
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
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
void Bind(sqlite3_stmt* statement, int index, int number) {
    sqlite3_bind_int(statement, index, number);
}
void Bind(sqlite3_stmt* statement, int index, float number) {
    sqlite3_bind_double(statement, index, number);
}

} // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    // With a write-ahead log a commit need not wait for the disk, and so costs no frame.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
}

SettingsFile::Table SettingsFile::Read() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    if (Check(sqlite3_step(verdict.get())) != SQLITE_ROW || TextAt(verdict.get(), 0) != "ok")
        throw Error("it fails its check", true);

    Table table;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) table[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return table;
}

void SettingsFile::Write(const Table& table, const std::set<std::string>& keys) {
    if (!sqlite3_get_autocommit(database.get())) Execute("ROLLBACK");
    Execute("BEGIN IMMEDIATE");
    const Statement store = Prepare("REPLACE INTO settings VALUES (?, ?)");
    const Statement remove = Prepare("DELETE FROM settings WHERE key = ?");
    for (const std::string& key : keys) {
        const auto found = table.find(key);
        sqlite3_stmt* statement = found == table.end() ? remove.get() : store.get();
        Bind(statement, 1, key);
        if (found != table.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
        Check(sqlite3_step(statement));
        sqlite3_reset(statement);
    }
    Execute("COMMIT");
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void SettingsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

int SettingsFile::Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements are fixed, so a plain error means that the file holds something other than our table.
    throw Error(sqlite3_errstr(status), status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR);
}

} // namespace torvane
