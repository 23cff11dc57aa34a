#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace torvane {

/// The text values of a property-list file, by key. Values of any other kind are left out.
class PListManager {
public:
    explicit PListManager(const std::filesystem::path& file);

    bool Exists = false;
    std::map<std::string, std::string, std::less<>> keys;

    /// The value, or "" for a key that the file does not give.
    std::string operator[](std::string_view key) const;

    /// Reads the keys from the text of such a file.
    void Parse(std::string_view text);
};

} // namespace torvane
