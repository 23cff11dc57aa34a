#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/gl/Canvas.h"

namespace torvane {

class Projector;

namespace gl {

/// One camera's turn at drawing: gathers what it sees, puts that in order and draws it.
class CameraPass final : public DrawList {
public:
    explicit CameraPass(const Camera& viewer);

    /// With `above`, a camera drawn next over the same pixels after clearing depth alone (a cockpit over the world):
    /// what is solid in it is marked in the depth buffer first, so that none of the pixels that it will cover are
    /// shaded here.
    void DrawOn(Canvas& canvas, const CameraPass* above = nullptr);

    const Camera& Viewer() const override { return camera; }
    const Viewpoint& View() const override { return view; }
    bool Sees(const Bounds& bounds, const Transform::DrawnPose& pose) const override;
    void Add(const Mesh& mesh, const Material& material, const Transform::DrawnPose& pose, int order,
             Sighting* sighting) override;

private:
    struct Shadow {
        const Projector* Source;
        /// From eye space to the projector's box, which runs 0..1 along each axis.
        Mat4 ToBox;
        float Distance;
    };
    struct Item {
        const Mesh* Geometry;
        const Material* Surface;
        const Shadow* Shade;
        Sighting* Watch;
        Mat4 Model;
        /// Queue, order and distance.
        std::tuple<int, int, float> Rank;
        float Nearest, Farthest;
    };

    /// Which of a range's items a drawing of it takes: all, the solid ones, or all but those and the sky.
    enum class Share { All, Solid, Rest };

    /// Opaque, depth-tested and depth-writing, and drawn before the sky.
    static bool Solid(const Material& surface);
    static bool Takes(Share share, const Material& surface);

    void GatherShadows();
    const Shadow* ShadowOn(const Bounds& bounds, const Mat4& model) const;
    /// Sets the viewport and the depth test; false when the camera covers no pixel.
    bool Frame(const Canvas& canvas) const;
    bool InOneRange() const;
    float FarthestClip() const;
    void Mask() const;
    void Clear() const;
    /// `watched`: whether the sightings of its meshes count this drawing.
    void DrawRange(float nearClip, float farClip, Share share, bool watched = true) const;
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
