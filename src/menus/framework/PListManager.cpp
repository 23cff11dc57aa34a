/*
 * Reads the string entries of a property list into a map by cutting the text at its tags, without
 * a real XML parser. The constructor loads the file and Parse fills the map that lookups use.
 */
#include "menus/framework/PListManager.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace torvane {

namespace {

/// The pieces of `text` between the separators, empty ones dropped.
std::vector<std::string_view> Pieces(std::string_view text, std::initializer_list<std::string_view> separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t at = std::string_view::npos, length = 0;
        // The earliest separator wins. npos is the largest value, so a separator that is not found
        // never passes the comparison.
        for (std::string_view separator : separators)
            if (const std::size_t found = text.find(separator); found < at) at = found, length = separator.size();
        if (at != 0) pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + length);
    }
    return pieces;
}

} // namespace

PListManager::PListManager(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    Exists = true;
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str());
}

void PListManager::Parse(std::string_view text) {
    for (std::string_view part : Pieces(text, {"<key>"})) {
        // Entries with another type of value, and the text before the first key, have no string
        // tags and are skipped.
        if (part.find("<string>") == std::string_view::npos || part.find("</string>") == std::string_view::npos)
            continue;
        const std::string_view key = part.substr(0, part.find("</key>"));
        const auto pieces = Pieces(part, {"<string>", "</string>"});
        // For "Name</key><string>Rook</string>" the pieces are "Name</key>" and "Rook", so the
        // value is the second. A repeated key keeps its last value.
        if (pieces.size() > 1) keys.insert_or_assign(std::string(key), std::string(pieces[1]));
    }
}

std::string PListManager::operator[](std::string_view key) const {
    const auto found = keys.find(key);
    // An absent key reads as an empty string.
    return found == keys.end() ? "" : found->second;
}

} // namespace torvane
