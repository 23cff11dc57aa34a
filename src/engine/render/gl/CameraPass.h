#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/gl/Canvas.h"

#include <span>

namespace torvane {

class Projector;

namespace gl {

class Program;

/// One camera's turn at drawing: gathers what it sees, puts that in order and draws it.
class CameraPass final : public DrawList {
public:
    explicit CameraPass(const Camera& viewer);

    /// With `above`, a camera drawn next over the same pixels after clearing depth alone (a cockpit over the world):
    /// what is solid in it is marked in the depth buffer first, so that none of the pixels that it will cover are
    /// shaded here.
    void DrawOn(Canvas& canvas, const CameraPass* above = nullptr);

    /// What is inked on the camera's picture after its drawing, which found `before` inked: the part that its draws may
    /// have reached, as `Texture::State::Inked` has it, and what it left of `before`.
    Rect Inked(const Rect& before) const;

    const Camera& Viewer() const override { return camera; }
    const Viewpoint& View() const override { return view; }
    bool Sees(const Bounds& bounds, const Transform::DrawnPose& pose) const override;
    void Add(const Mesh& mesh, const Material& material, const Transform::DrawnPose& pose, int order,
             Sighting* sighting) override;

private:
    /// Pixels of the canvas, from `Min` up to but not including `Max`.
    struct PixelBox {
        glm::ivec2 Min, Max;

        bool IsEmpty() const { return Min.x >= Max.x || Min.y >= Max.y; }
        bool operator==(const PixelBox&) const = default;
    };
    struct Shadow {
        const Projector* Source;
        /// From eye space to the projector's box, which runs 0..1 along each axis.
        Mat4 ToBox;
        /// From eye space to the part of the box that its picture's ink reaches, and back: beside it the shadow is
        /// clear.
        Mat4 ToReach, FromReach;
        float Distance;
    };
    struct Item {
        /// In eye space, with the margin of the shader's moves.
        Bounds Box;
        const Mesh* Geometry;
        const Material* Surface;
        const Shadow* Shade;
        Sighting* Watch;
        Mat4 Model;
        /// Queue, order and distance.
        std::tuple<int, int, float> Rank;
        float Nearest, Farthest;
        /// The pixels where its shadow may fall.
        PixelBox Shaded;
    };

    /// Which of a range's items a drawing of it takes: all, the solid ones, or all but those and the sky.
    enum class Share { All, Solid, Rest };
    /// What the GL state was last set up to draw.
    struct Binding {
        const Material* Surface = nullptr;
        const Shadow* Shade = nullptr;
        const Program* Shading = nullptr;
    };

    /// Opaque, depth-tested and depth-writing, and drawn before the sky.
    static bool Solid(const Material& surface);
    static bool Takes(Share share, const Material& surface);

    void GatherShadows();
    /// The pixels of the camera that a shape with these corners in eye space may cover.
    PixelBox ScreenReach(std::span<const Vec3> points) const;
    const Shadow* ShadowOn(const Bounds& bounds, const Mat4& model) const;
    PixelBox ShadedPixels(const Shadow& shadow, const Bounds& bounds, const Mat4& model) const;
    /// The camera's pixels on the canvas.
    PixelBox Area() const;
    /// Sets the viewport and the depth test; false when the camera covers no pixel.
    bool Frame(const Canvas& canvas) const;
    bool InOneRange() const;
    float FarthestClip() const;
    void Mask() const;
    void Clear() const;
    /// `watched`: whether the sightings of its meshes count this drawing.
    void DrawRange(float nearClip, float farClip, Share share, bool watched = true) const;
    void DrawItem(const Item& item, const Shadow* shade, Binding& bound) const;
    /// Draws a shadowed item with its shadow only over the pixels that the shadow's box may cover.
    void DrawShadowedWithin(const Item& item, Binding& bound) const;
    void SendView(float nearClip, float farClip) const;

    const Camera& camera;
    const Viewpoint view;
    std::vector<Shadow> shadows;
    std::vector<Item> items;
    /// That of the renderer now submitting.
    int layer = 0;
};

} // namespace gl

} // namespace torvane
