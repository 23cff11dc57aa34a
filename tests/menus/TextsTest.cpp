#include "engine/core/Assets.h"
#include "engine/core/Data.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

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

/// A source file without its comments, which may name keys that no longer exist; strings keep their places.
std::string Code(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string code = text.str();
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '"' || code[i] == '\'') {
            for (const char quote = code[i++]; i < code.size() && code[i] != quote; ++i)
                if (code[i] == '\\') ++i;
        } else if (code.compare(i, 2, "//") == 0) {
            for (; i < code.size() && code[i] != '\n'; ++i) code[i] = ' ';
        }
    }
    return code;
}

std::vector<std::filesystem::path> SourceFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src"))
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp") files.push_back(entry.path());
    return files;
}

/// The arguments of a call whose "(" is at `open`, split at the commas outside brackets and quotes.
std::vector<std::string> Arguments(const std::string& code, std::size_t open) {
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            const std::size_t begin = i;
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == '\\') ++i;
            arguments.back() += code.substr(begin, i - begin + 1);
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if ((c == ')' || c == '}' || c == ']') && depth-- == 0) break;
        if (c == ',' && depth == 0) arguments.emplace_back();
        else arguments.back() += c;
    }
    return arguments;
}

/// A function that takes a text key: where its keys stand among its arguments, and the class or namespace that a
/// call must name when another function of the same name takes something else there.
struct KeyFunction {
    std::set<std::size_t> Places;
    std::string Owner;
    bool Shared = false;
};

/// The functions whose declarations have a `std::string_view` parameter named `key` or `...Key`. The stored settings
/// and the data files, in the engine's core and platform, have keys of another kind.
std::map<std::string, KeyFunction> KeyFunctions() {
    static const std::regex declaration(R"(\b(\w+)\(([^()]*)\))");
    static const std::regex scope(R"(\b(?:namespace|class|struct)\s+(\w+)\s*(?:final\s*)?[:{])");
    static const std::regex keyParameter(R"(^\s*std::string_view\s+(key|\w*Key)\b)");
    static const std::regex stringParameter(R"(^\s*(const\s+)?std::string(_view)?\b)");
    std::map<std::string, KeyFunction> functions;
    std::map<std::string, std::set<std::size_t>> otherStrings;
    for (const auto& file : SourceFiles()) {
        if (file.extension() != ".h") continue;
        const std::string folder = file.parent_path().generic_string();
        const bool keysOfTexts = folder != "src/engine/platform" && folder != "src/engine/core";
        const std::string code = Code(file);
        std::string owner;
        auto scopes = std::sregex_iterator(code.begin(), code.end(), scope);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), declaration); it != std::sregex_iterator();
             ++it) {
            for (; scopes != std::sregex_iterator() && scopes->position() < it->position(); ++scopes)
                if ((*scopes)[1] != "torvane") owner = (*scopes)[1];
            const std::vector<std::string> parameters = Arguments(code, it->position(2) - 1);
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                if (keysOfTexts && std::regex_search(parameters[i], keyParameter)) {
                    KeyFunction& function = functions[(*it)[1]];
                    function.Places.insert(i);
                    function.Owner = owner;
                } else if (std::regex_search(parameters[i], stringParameter)) {
                    otherStrings[(*it)[1]].insert(i);
                }
            }
        }
    }
    for (auto& [name, function] : functions)
        for (const std::size_t place : otherStrings[name]) function.Shared |= function.Places.contains(place);
    return functions;
}

/// The keys that an argument names: a literal, or either literal of a choice between two.
std::vector<std::string> NamedKeys(const std::string& argument) {
    static const std::regex literal(R"re(^\s*"([^"\\]+)"\s*$)re");
    static const std::regex choice(R"re(^[^"]*\?\s*"([^"\\]+)"\s*:\s*"([^"\\]+)"\s*$)re");
    std::smatch match;
    if (std::regex_match(argument, match, literal)) return {match[1]};
    if (std::regex_match(argument, match, choice)) return {match[1], match[2]};
    return {};
}

TEST(Texts, EveryKeyThatTheCodeNamesIsInEveryLanguage) {
    const auto english = Texts("english");
    const auto functions = KeyFunctions();
    for (const char* name : {"Get", "SetKey", "Primary", "Says", "CreateLocalized"})
        ASSERT_TRUE(functions.contains(name));

    static const std::regex call(R"((\w+::)?(\w+)\()");
    int named = 0;
    for (const auto& file : SourceFiles()) {
        const std::string code = Code(file);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
            const auto found = functions.find((*it)[2]);
            if (found == functions.end()) continue;
            const KeyFunction& function = found->second;
            if (function.Shared && (*it)[1] != function.Owner + "::") continue;
            const std::vector<std::string> arguments = Arguments(code, it->position(2) + it->length(2));
            for (const std::size_t place : function.Places) {
                if (place >= arguments.size()) continue;
                for (const std::string& key : NamedKeys(arguments[place])) {
                    ++named;
                    const auto line = std::count(code.begin(), code.begin() + it->position(), '\n') + 1;
                    EXPECT_TRUE(english.contains(key)) << file.generic_string() << ":" << line << " names " << key;
                }
            }
        }
    }
    // Most of the menus' texts are named this way; far fewer would mean that the calls are no longer found.
    EXPECT_GT(named, 150);

    // The catalogue names the scenarios, whose ids are the keys of their titles and descriptions.
    for (const auto& [id, scenario] : Data::Load("catalogue/scenarios.yaml").Entries())
        for (const std::string& key : {id, id + "_desc"}) EXPECT_TRUE(english.contains(key)) << "scenario " << key;
}

TEST(Texts, AMissionsBriefingNamesNoTypeSinceThePlayerChoosesTheAircraft) {
    // The words of the types' names after their ids, such as HARRIER or RAPTOR.
    std::set<std::string> typeWords;
    for (const auto& [id, type] : Data::Load("catalogue/aircraft.yaml")["Types"].Entries()) {
        std::istringstream words(type["Name"].As<std::string>());
        for (std::string word; words >> word;)
            if (word.size() > 3 && word.find_first_of("0123456789") == std::string::npos) typeWords.insert(word);
    }
    ASSERT_TRUE(typeWords.contains("HARRIER"));

    const auto english = Texts("english");
    for (const Data& group : Data::Load("catalogue/levels.yaml").Items()) {
        if (group["Type"].As<std::string>() != "Mission") continue;
        for (const Data& entry : group["Entries"].Items()) {
            for (const char* suffix : {"BoxDescr", "ButtonDescr"}) {
                const std::string key = entry["Level"].As<std::string>() + suffix;
                std::string text = english.at(key);
                std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
                std::istringstream words(std::regex_replace(text, std::regex("[^A-Z0-9]+"), " "));
                for (std::string word; words >> word;)
                    EXPECT_FALSE(typeWords.contains(word)) << key << " names " << word;
            }
        }
    }
}

TEST(Texts, TheLandingContestHasOneNameOnEveryScreen) {
    // Home's button, the pilot's statistics and the contest's own briefing and results.
    for (const std::string& file : Assets::List("text")) {
        const auto texts = Texts(file.substr(0, file.find('.')));
        EXPECT_EQ(texts.at("landingcompetitionButtonTitle"), texts.at("home_competition")) << file;
        EXPECT_EQ(texts.at("profile_landings"), texts.at("home_competition")) << file;
    }
}

TEST(Texts, AnAircraftsLengthsInFeetAndMetresAgree) {
    // "46 ft (14.06 m)" or "64-38 ft (19.55-11.58 m)", with a decimal point or comma.
    static const std::regex pair(R"(([\d.,]+)(-([\d.,]+))? ft \(([\d.,]+)(-([\d.,]+))? m\))");
    const auto number = [](std::string text) {
        std::ranges::replace(text, ',', '.');
        return std::stof(text);
    };
    int checked = 0;
    for (const std::string& file : Assets::List("text")) {
        for (const auto& [key, text] : Texts(file.substr(0, file.find('.')))) {
            if (!key.starts_with("details_")) continue;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
                for (const auto& [feet, metres] : {std::pair(1, 4), std::pair(3, 6)}) {
                    if (!(*it)[feet].matched) continue;
                    ++checked;
                    EXPECT_NEAR(number((*it)[feet]) * 0.3048f / number((*it)[metres]), 1, 0.03f)
                        << file << " " << key << ": " << it->str();
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

} // namespace
} // namespace torvane
