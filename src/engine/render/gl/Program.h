#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace torvane::gl {

/// One variant of a shader, compiled and linked.
class Program {
public:
    /// The binding point of the `View` uniform block.
    static constexpr GLuint ViewBinding = 0;

    /// Links what was kept from an earlier run, or else compiles; throws `AssetError` with the compiler's complaint.
    Program(std::string_view name, const std::string& source);
    Program(const Program&) = delete;
    ~Program();

    /// Makes this the program in use, with the material's values.
    void Apply(const Material& material) const;
    void SetModel(const Mat4& matrix) const;
    void SetShadow(const Mat4& toProjector, float strength, const Texture& picture) const;
    /// How many texture units the program reads, from unit 0 up.
    int TextureUnits() const { return textureUnits; }
    /// What was last bound to `unit` by any program; null when nothing was.
    static const Texture* BoundTo(int unit);

private:
    struct Uniform {
        std::string Name;
        GLint Location;
        GLenum Type;
        GLint TextureUnit;
    };

    void Build(std::string_view name, const std::string& source);
    void FindUniforms();
    static void Set(const Uniform& uniform, const Material::Value& value);

    GLuint program;
    std::vector<Uniform> values;
    GLint model = -1, tint = -1, textureTransform = -1, toShadow = -1, shadowStrength = -1;
    GLint mainTextureUnit = -1, shadowUnit = -1;
    int textureUnits = 0;
};

} // namespace torvane::gl
