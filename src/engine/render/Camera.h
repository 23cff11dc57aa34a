#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace torvane {

struct Material;

/// A view along its object's +z. Running cameras draw one over another, from the lowest `Depth` up, those with a
/// target first. Its conversions use the drawn pose and work with nothing drawn; screen and viewport origins are
/// bottom-left, and a point's z is its signed distance ahead of the camera.
class Camera : public Component {
public:
    enum class Clear { ColorAndDepth, DepthOnly, Nothing };

    float FieldOfView = 60; ///< Vertical, degrees.
    bool Orthographic = false;
    float OrthographicSize = 5; ///< Half the height of the view.
    float NearClip = 0.3f;
    float FarClip = 60000;
    int Depth = 0;
    LayerMask Layers = AllLayers;
    Clear Clearing = Clear::ColorAndDepth;
    Color Background = Color::Grey(0);
    /// The part of the screen or the target that it fills, in fractions.
    Rect Viewport{{0, 0}, {1, 1}};
    std::shared_ptr<RenderTexture> Target;
    /// Width over height of the view, where that is not to follow from its pixels.
    std::optional<float> FixedAspect;
    bool UseFog = true;
    /// Draws everything opaque with this material in place of its own, and nothing else: a silhouette.
    std::shared_ptr<Material> Override;
    /// Sees the world mirrored in the level plane at this height, and nothing that lies below it.
    std::optional<float> MirrorHeight;

    /// Raised just before this camera draws.
    Event<Camera&> BeforeDraw;
    static inline Event<Camera&> BeforeAnyDraws;

    /// The first running camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    /// Draws now, even while disabled.
    void Draw();

    Rect PixelRect() const;
    float Aspect() const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenRay(Vec2 pixel) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane
