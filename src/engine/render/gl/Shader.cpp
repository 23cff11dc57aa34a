/*
 * Reads a shader with its includes into one text, finds the switches in it, and compiles a program
 * for each setting of them that is asked for. A setting is a number with one bit per switch, taken
 * from the material by `SettingFor`, and it is the key under which `VariantFor` finds or makes the
 * program. Shaders are kept by name until `ReleaseAll`, which ends every reference handed out
 * before it.
 */
#include "engine/render/gl/Shader.h"

#include "engine/core/Assets.h"

#include <fmt/format.h>
#include <set>
#include <sstream>

namespace torvane::gl {

namespace {

constexpr std::string_view SwitchPrefix = "HAS_";

// A map leaves its entries in place as it grows, so the references that `Named` returns stay good.
// `std::less<>` lets it search by `string_view` without making a string.
std::map<std::string, Shader, std::less<>> shaders;

/// Each file is included once. Files are numbered in the compiler's messages in the order in which they are met.
void AppendFile(std::string& source, const std::string& file, std::set<std::string>& seen) {
    if (!seen.insert(file).second) return;
    const std::size_t fileNumber = seen.size() - 1;
    source += fmt::format("#line 1 {}\n", fileNumber);
    std::istringstream text(Assets::Read("shaders/" + file));
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        if (!line.starts_with("#include \"")) {
            source += line + '\n';
            continue;
        }
        const std::size_t start = line.find('"') + 1;
        AppendFile(source, line.substr(start, line.rfind('"') - start), seen);
        source += fmt::format("#line {} {}\n", number + 1, fileNumber);
    }
}

// The set drops repeats and sorts the names, so the order, and with it each switch's bit, depends
// only on which names occur.
std::vector<std::string> SwitchesIn(const std::string& source) {
    std::set<std::string> names;
    for (std::size_t at = source.find(SwitchPrefix); at != std::string::npos; at = source.find(SwitchPrefix, at)) {
        // Moves `at` past the prefix as well, so the next search cannot find the same place. At
        // the end of the text `source[at]` is the null character, which stops the loop.
        const std::size_t start = at += SwitchPrefix.size();
        while (std::isalnum(static_cast<unsigned char>(source[at])) || source[at] == '_') ++at;
        names.insert(source.substr(start, at - start));
    }
    return {names.begin(), names.end()};
}

bool IsOn(std::string_view name, const Material& material, bool shadowed) {
    if (name == "Shadow") return shadowed;
    if (name == "MainTexture") return material.MainTexture != nullptr;
    if (name == "Additive") return material.Blending == Blend::Additive;
    const auto given = material.Values.find(name);
    return given != material.Values.end() && given->second != Material::Value(0.0f);
}

} // namespace

Shader& Shader::Named(std::string_view name) {
    const auto known = shaders.find(name);
    return (known != shaders.end() ? known : shaders.try_emplace(std::string(name), name).first)->second;
}

void Shader::ReleaseAll() {
    shaders.clear();
}

Shader::Shader(std::string_view shaderName) : name(shaderName) {
    std::set<std::string> seen;
    AppendFile(source, "include/common.glsl", seen);
    AppendFile(source, name + ".glsl", seen);
    switches = SwitchesIn(source);
}

// Bit i stands for `switches[i]`, so 64 switches are the most that fit. With the second and third
// of three on, the setting is 2 + 4 = 6.
std::uint64_t Shader::SettingFor(const Material& material, bool shadowed) const {
    std::uint64_t setting = 0;
    for (std::size_t i = 0; i < switches.size(); ++i)
        setting |= std::uint64_t{IsOn(switches[i], material, shadowed)} << i;
    return setting;
}

std::vector<std::string> Shader::SwitchesOn(const Material& material, bool shadowed) const {
    const std::uint64_t setting = SettingFor(material, shadowed);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (setting >> i & 1) names.push_back(switches[i]);
    return names;
}

const Program& Shader::VariantFor(const Material& material, bool shadowed) {
    const std::uint64_t setting = SettingFor(material, shadowed);
    if (const auto known = variants.find(setting); known != variants.end()) return known->second;

    std::string defines;
    for (std::size_t i = 0; i < switches.size(); ++i)
        if (setting >> i & 1) defines += fmt::format("#define {}{}\n", SwitchPrefix, switches[i]);
    // The text opens with its own `#line`, so the defines in front do not shift the compiler's
    // line numbers. When compiling throws, no entry is added and the next call tries again.
    return variants.try_emplace(setting, name, defines + source).first->second;
}

} // namespace torvane::gl
