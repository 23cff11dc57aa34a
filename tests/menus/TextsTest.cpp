#include "engine/core/Assets.h"
#include "engine/core/Data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace torvane {
namespace {

/// The "{0}"-style places of a text, in order of first appearance, as a set.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    static const std::regex place(R"(\{\d+[^}]*\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

std::map<std::string, std::string> Texts(std::string_view language) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : Data::Load(fmt::format("text/{}.yaml", language)).Entries())
        texts[key] = value.As<std::string>();
    return texts;
}

TEST(Texts, EveryLanguageHasTheKeysAndThePlaceholdersOfEnglish) {
    const auto english = Texts("english");
    for (const std::string& file : Assets::List("text")) {
        const std::string language = file.substr(0, file.find('.'));
        if (language == "english") continue;
        const auto texts = Texts(language);
        for (const auto& [key, text] : english) {
            const auto found = texts.find(key);
            if (found == texts.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << language << " " << key;
            EXPECT_FALSE(found->second.empty()) << language << " " << key;
        }
        for (const auto& [key, text] : texts) EXPECT_TRUE(english.contains(key)) << language << " has a stray " << key;
    }
}

} // namespace
} // namespace torvane
