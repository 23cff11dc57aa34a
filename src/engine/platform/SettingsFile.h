#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace torvane {

/// The settings on disk: one SQLite table, changed only in whole transactions, so a kill at any moment leaves it sound.
class SettingsFile {
public:
    using Value = std::variant<std::string, int, float>;
    using Table = std::map<std::string, Value, std::less<>>;

    struct Error : std::runtime_error {
        Error(const char* what, bool damaged) : std::runtime_error(what), Damaged(damaged) {}
        bool Damaged;
    };

    /// These three throw `Error`.
    explicit SettingsFile(const std::filesystem::path& path);
    Table Read();
    /// Stores each of `keys` as `table` has it, or deletes it where the table has none.
    void Write(const Table& table, const std::set<std::string>& keys);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int status);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace torvane
