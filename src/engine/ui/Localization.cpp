/*
 * Looks a key up in the current language's table, then in the fallback's. Tables are loaded from
 * assets when first asked for and kept, so changing the language only changes a name and raises an
 * event.
 */
#include "engine/ui/Localization.h"

#include "engine/core/Assets.h"
#include "engine/core/Data.h"

#include <map>

namespace torvane::Localization {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view Fallback = "english";
std::string current(Fallback);

std::string FileOf(std::string_view language) {
    return "text/" + std::string(language) + ".yaml";
}

const Table& TableOf(std::string_view language) {
    // A `std::map` leaves its entries in place as it grows, so the references given out here, and
    // the pointers from `Find`, stay valid.
    static std::map<std::string, Table, std::less<>> tables;
    if (const auto found = tables.find(language); found != tables.end()) return found->second;
    Table table;
    for (const auto& [key, text] : Data::Load(FileOf(language)).Entries()) table[key] = text.As<std::string>();
    return tables[std::string(language)] = std::move(table);
}

const std::string* Find(std::string_view key) {
    for (const std::string_view language : {std::string_view(current), Fallback}) {
        const Table& table = TableOf(language);
        if (const auto found = table.find(key); found != table.end()) return &found->second;
    }
    return nullptr;
}

} // namespace

const std::string& Language() {
    return current;
}

void SetLanguage(std::string_view language) {
    // A name with a slash counts as unknown, so the file is one directly in the text folder.
    const bool known = language.find('/') == std::string_view::npos && Assets::Exists(FileOf(language));
    const std::string chosen(known ? language : Fallback);
    // `chosen` is a copy, so `language` may be a view of `current` itself. Listeners are told
    // after the change and so fetch the new texts.
    if (std::exchange(current, chosen) != chosen) LanguageChanged.Raise();
}

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

std::string Get(std::string_view key) {
    const std::string* text = Find(key);
    return text ? *text : std::string(key);
}

} // namespace torvane::Localization
