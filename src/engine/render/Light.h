#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

class Camera;
class Projector;

/// The scene's sun as an object. Where it shines from and in what colour is the scene's `Lighting`; what the object
/// adds is its shadows. Hard shadows are the outlines of whatever lies on `Casters`, taken from the sun each frame and
/// thrown onto everything else within `Lighting::ShadowDistance` of the main camera. The outlines are taken again as
/// the camera moves and a few times a second besides, which suits casters that stand or move slowly.
class Light : public Component {
public:
    enum class Shadows { None, Hard };

    Shadows shadows = Shadows::None;
    LayerMask Casters = 0;
    float Strength = 0.6f; ///< How much light a shadow takes away.
    int Resolution = 1024; ///< Texels across the shadow's square.

    bool CastsShadows() const;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnLateFrame(float dt) override;
    void OnDestroy() override;

private:
    void Refresh();

    Handle<SceneObject> rig; ///< At the top of the scene, whatever this object hangs under.
    Handle<Camera> outline;
    Handle<Projector> thrower;
    std::shared_ptr<RenderTexture> map;
    std::uint64_t drawnFrame = 0;
};

} // namespace torvane
