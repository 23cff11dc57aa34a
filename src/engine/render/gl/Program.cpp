/*
 * Makes a GL program from one source that holds both stages, or restores it from ProgramStore,
 * then looks up its uniforms once. For drawing, Apply comes first, since it puts the program in
 * use and SetModel and SetShadow write to whichever program that is. The textures last bound are
 * noted per unit in an array that all programs share, and BoundTo answers from it.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Assets.h"
#include "engine/render/gl/ProgramStore.h"
#include "engine/render/gl/TextureState.h"

#include <fmt/format.h>

#include <array>

namespace torvane::gl {

namespace {

[[noreturn]] void Reject(std::string_view name, GLuint object, decltype(glGetShaderInfoLog) readLog) {
    char log[1024] = "";
    readLog(object, sizeof log, nullptr, log);
    const std::string_view text = log;
    // Only the log's first line is reported; without a line break, find gives npos and substr
    // keeps the whole text.
    throw AssetError(fmt::format("shaders/{}.glsl: {}", name, text.substr(0, text.find('\n'))));
}

// GLSL wants the version line before all else, so it is the first piece and the source must not
// bring its own.
void AttachStage(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
    const char* pieces[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                            source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Reject(name, shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and keeps it as long as the program holds it.
    glDeleteShader(shader);
}

/// More than any shader reads.
constexpr std::size_t TextureUnitsNoted = 32;
std::array<const Texture*, TextureUnitsNoted> bound{};

void BindTexture(GLint unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    texture.Internals().Bind();
    if (std::size_t(unit) < bound.size()) bound[std::size_t(unit)] = &texture;
}

// White stands in for a missing main texture and leaves a colour multiplied by it unchanged; clear
// black reads as zero, like other values that a material does not give.
const Texture& Plain(bool white) {
    static const Texture opaqueWhite(Image(1, 1, {255, 255, 255, 255}), {.Mipmaps = false});
    static const Texture clearBlack(Image(1, 1, {0, 0, 0, 0}), {.Mipmaps = false});
    return white ? opaqueWhite : clearBlack;
}

/// Lets any of the small values fill a uniform of any width.
struct Widen {
    // A lone number fills all four parts, so 0.5 given to a vec3 uniform becomes (0.5, 0.5, 0.5),
    // while shorter vectors are padded with zeros.
    Vec4 operator()(float value) const { return Vec4(value); }
    Vec4 operator()(Vec2 value) const { return {value, 0, 0}; }
    Vec4 operator()(Vec3 value) const { return {value, 0}; }
    Vec4 operator()(Vec4 value) const { return value; }
    Vec4 operator()(Color value) const { return value.Rgba(); }
    // Takes matrices and textures, which Set reads from the value itself.
    Vec4 operator()(const auto& /*other*/) const { return {}; }
};

} // namespace

Program::Program(std::string_view name, const std::string& source) : program(glCreateProgram()) {
    if (!ProgramStore::Restore(program, source)) Build(name, source);

    // Needed after a restore as well as a build: GLSL ES 3.00 cannot state a block's binding in
    // the source.
    if (const GLuint block = glGetUniformBlockIndex(program, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, ViewBinding);
    FindUniforms();
}

void Program::Build(std::string_view name, const std::string& source) {
    AttachStage(program, GL_VERTEX_SHADER, name, source);
    AttachStage(program, GL_FRAGMENT_SHADER, name, source);
    ProgramStore::AllowKeeping(program);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) Reject(name, program, glGetProgramInfoLog);
    // Reached only by a program that linked, since Reject throws.
    ProgramStore::Keep(program, source);
}

Program::~Program() {
    glDeleteProgram(program);
}

void Program::FindUniforms() {
    // glUniform1i below writes to the program in use. The sampler units set here stay with the
    // program, so Apply only has to bind textures to them.
    glUseProgram(program);
    GLint count = 0, nextUnit = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char text[128];
        GLint size;
        GLenum type;
        glGetActiveUniform(program, index, sizeof text, nullptr, &size, &type, text);
        const GLint location = glGetUniformLocation(program, text);
        // Members of a uniform block are listed among the active uniforms but have no location.
        if (location < 0) continue;
        // Units are dealt out in the order GL lists the samplers: if MainTexture comes before
        // ShadowPicture and there are no others, they get 0 and 1.
        const GLint unit = type == GL_SAMPLER_2D ? nextUnit++ : -1;
        if (unit >= 0) glUniform1i(location, unit);

        const std::string name = text;
        if (name == "Model") model = location;
        else if (name == "Tint") tint = location;
        else if (name == "TextureTransform") textureTransform = location;
        else if (name == "MainTexture") mainTextureUnit = unit;
        else if (name == "ToShadow") toShadow = location;
        else if (name == "ShadowStrength") shadowStrength = location;
        else if (name == "ShadowPicture") shadowUnit = unit;
        else values.push_back({name, location, type, unit});
    }
    textureUnits = nextUnit;
}

const Texture* Program::BoundTo(int unit) {
    return unit >= 0 && std::size_t(unit) < bound.size() ? bound[std::size_t(unit)] : nullptr;
}

void Program::Apply(const Material& material) const {
    glUseProgram(program);
    // Forgets what earlier programs left in these units, so BoundTo gives null for the shadow's
    // unit until SetShadow fills it.
    std::fill_n(bound.begin(), std::min(std::size_t(textureUnits), bound.size()), nullptr);
    glUniform4fv(tint, 1, &material.Tint.r);
    glUniform4f(textureTransform, material.TextureScale.x, material.TextureScale.y, material.TextureOffset.x,
                material.TextureOffset.y);
    if (mainTextureUnit >= 0) BindTexture(mainTextureUnit, material.MainTexture ? *material.MainTexture : Plain(true));

    // Uniforms keep their values between draws, so a value missing from this material is sent as
    // zero rather than left over from the last one.
    static const Material::Value zero = 0.0f;
    for (const Uniform& uniform : values) {
        const auto given = material.Values.find(uniform.Name);
        Set(uniform, given == material.Values.end() ? zero : given->second);
    }
}

// The shader's type decides what is sent: a Vec4 given to a vec2 uniform passes only x and y, and
// a value that is no matrix gives a mat4 uniform all zeros.
void Program::Set(const Uniform& uniform, const Material::Value& value) {
    const Vec4 vector = std::visit(Widen{}, value);
    switch (uniform.Type) {
    case GL_FLOAT: return glUniform1f(uniform.Location, vector.x);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.Location, 1, &vector.x);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.Location, 1, &vector.x);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.Location, 1, &vector.x);
    case GL_FLOAT_MAT4: {
        const Mat4 matrix = std::holds_alternative<Mat4>(value) ? std::get<Mat4>(value) : Mat4(0);
        return glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, &matrix[0].x);
    }
    case GL_SAMPLER_2D: {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
        return BindTexture(uniform.TextureUnit, texture && *texture ? **texture : Plain(false));
    }
    }
}

void Program::SetModel(const Mat4& matrix) const {
    glUniformMatrix4fv(model, 1, GL_FALSE, &matrix[0].x);
}

void Program::SetShadow(const Mat4& toProjector, float strength, const Texture& picture) const {
    // A shader that does not sample the shadow's picture has no unit for it, and nothing is sent.
    if (shadowUnit < 0) return;
    glUniformMatrix4fv(toShadow, 1, GL_FALSE, &toProjector[0].x);
    glUniform1f(shadowStrength, strength);
    BindTexture(shadowUnit, picture);
}

} // namespace torvane::gl
