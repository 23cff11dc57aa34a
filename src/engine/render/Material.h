#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <variant>

namespace torvane {

enum class Blend { Opaque, Alpha, Additive, Premultiplied, Multiply };
enum class Cull { Back, Front, None };

/// Lower queues are drawn first. From `Transparent` up, things of one queue are drawn from far to near.
namespace RenderQueue {
constexpr int Opaque = 2000;
/// After the opaque world, so that only the pixels left open are shaded.
constexpr int Sky = 2400;
constexpr int Decal = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace RenderQueue

/// A shader with its values and its way of blending, shared through `std::shared_ptr`. The shader is the asset
/// "shaders/NAME.glsl" (see docs/shaders.md). Every stock shader multiplies `Tint`, `MainTexture` and the vertex
/// colour:
///
/// - "Lit": sun, ambient light and fog. Values: "Gloss" (0 matt..1 mirror-like, with sky reflection), "Sheen" (the
///   same, worked out at the corners: for a slight gloss on a mesh divided finely enough to carry it), "Emission"
///   (colour), "NightEmission" (colour, shown after dark where the texture's alpha is below 1, and all over a material
///   with no texture), "AlphaCutoff".
/// - "Unlit": no light, no fog. "UnlitFog": fades with distance.
struct Material {
    using Value = std::variant<float, Vec2, Vec3, Vec4, Color, Mat4, std::shared_ptr<Texture>>;

    std::string Shader = "Lit";
    Color Tint;
    std::shared_ptr<Texture> MainTexture;
    Vec2 TextureScale{1};
    Vec2 TextureOffset;
    /// Further uniforms by name; one that is not given reads as zero.
    std::map<std::string, Value, std::less<>> Values;

    Blend Blending = Blend::Opaque;
    Cull Culling = Cull::Back;
    bool DepthTest = true;
    bool DepthWrite = true;
    /// Draws a surface in front of others in its plane; a higher level wins, at any distance.
    int DepthOffset = 0;
    int Queue = RenderQueue::Opaque;
    /// How far the shader may move a vertex, in metres, for deciding what is in view. Infinity always draws.
    float BoundsMargin = 0;

    void Set(std::string_view name, Value value) { Values.insert_or_assign(std::string(name), std::move(value)); }

    static std::shared_ptr<Material> Lit(Color tint = {}, float gloss = 0);
    static std::shared_ptr<Material> Unlit(Color tint = {});
    /// Blended, two-sided, in the transparent queue, writing no depth.
    static std::shared_ptr<Material> Translucent(std::string_view shader, Blend blending, Color tint = {});
};

} // namespace torvane
