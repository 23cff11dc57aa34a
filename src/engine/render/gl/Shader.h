#pragma once

#include "engine/render/gl/Program.h"

namespace torvane::gl {

/// A shader file with its includes resolved. Each `HAS_Name` that it mentions is a switch, and each setting of the
/// switches is compiled when first drawn, so that a surface pays only for what it uses.
class Shader {
public:
    static Shader& Named(std::string_view name);
    /// Forgets every shader, before their context goes.
    static void ReleaseAll();

    explicit Shader(std::string_view name);

    const Program& VariantFor(const Material& material, bool shadowed);
    /// The names of the switches that the material turns on, in their order.
    std::vector<std::string> SwitchesOn(const Material& material, bool shadowed) const;

private:
    std::uint64_t SettingFor(const Material& material, bool shadowed) const;

    std::string name, source;
    std::vector<std::string> switches;
    std::map<std::uint64_t, Program> variants;
};

} // namespace torvane::gl
