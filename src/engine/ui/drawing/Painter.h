#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/drawing/Atlas.h"

#include <deque>

namespace torvane {

class Panel;
class SceneObject;
class Widget;

/// Turns a panel's widgets into meshes, one for each run of them that shares a texture. A widget paints with it in its
/// own space.
class Painter {
public:
    /// The points where ax + by + c is not negative.
    using HalfPlane = Vec3;

    /// Paints again if anything has changed, and hands the meshes to the camera.
    void Submit(const Panel& panel, DrawList& list);

    /// Pixels to one unit of the widget.
    float PixelScale() const { return pixelScale; }
    /// Whether the widget lies square with the pixels of the screen, so that `Snap` has an effect.
    bool IsOnPixelGrid() const { return onPixelGrid; }
    /// The nearest corner of a pixel.
    Vec2 Snap(Vec2 point) const;

    /// Further limits to what the widget paints, until it clears them or is done.
    std::vector<HalfPlane> Mask;

    /// `part` is in fractions of the stamp.
    void Paint(const Rect& rect, const Stamp& stamp, Color tint, const Rect& part = {{0, 0}, {1, 1}});
    void Paint(const Rect& rect, const std::shared_ptr<Texture>& picture, Color tint, const Rect& uv);

private:
    struct Placed {
        Widget* Item;
        Mat4 ToPanel;
    };
    struct Batch {
        Mesh Geometry;
        Material Surface;
    };
    /// How the panel lies on the screen.
    struct Projection {
        float PixelScale = 1;
        bool Square = false;
        Vec2 PixelPhase; ///< Of its origin, within a pixel.
    };

    static Projection Project(const Panel& panel, const Camera& camera);
    void Gather(const SceneObject& object, const Mat4& matrix);
    void GatherClips(const Panel& panel);
    std::size_t TakeFingerprint() const;
    void Repaint();
    void Begin(const Placed& widget);
    void AddQuad(const Rect& rect, const Rect& uv, Color color, Mesh& mesh) const;
    Mesh& MeshFor(const std::shared_ptr<Texture>& texture, Blend blending);

    std::vector<Placed> widgets;
    std::vector<HalfPlane> clips;
    Projection projection;
    std::size_t painted = 0;
    std::deque<Batch> batches;
    std::size_t batchesUsed = 0;

    // Of the widget that is painting.
    Mat4 toPanel;
    std::vector<HalfPlane> widgetClips;
    float pixelScale = 1;
    bool onPixelGrid = false;
};

} // namespace torvane
