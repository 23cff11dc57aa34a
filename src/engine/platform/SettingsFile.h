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
        Error(const char* what, bool damaged, bool unwritable = false)
            : std::runtime_error(what), Damaged(damaged), Unwritable(unwritable) {}
        bool Damaged;
        bool Unwritable; ///< Read-only, or out of this program's rights.
    };

    /// These three throw `Error`, whose text names the cause. A file that can be opened but not yet written, being
    /// read-only or locked by another program, is read all the same; its table is made at the first write.
    explicit SettingsFile(const std::filesystem::path& path);
    Table Read();
    /// Stores each of `keys` as `table` has it, or deletes it where the table has none.
    void Write(const Table& table, const std::set<std::string>& keys);

private:
    struct Unchanging {};
    /// Only for reading, as a file that no one changes: thus a store that this program may not write, and whose
    /// folder it may not write either, can still be read.
    SettingsFile(const std::filesystem::path& path, Unchanging /*tag*/);

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void PrepareTable();
    bool HasTable();
    Table ReadTable();
    /// Warns of columns besides the key and the value.
    void NoteOtherColumns();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    int Check(int status);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::filesystem::path path;
    bool prepared = false;
};

} // namespace torvane
