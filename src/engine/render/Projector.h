#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

/// Casts a picture along its object's +z, in parallel, onto the lit surfaces within its box. The picture's alpha
/// darkens them: a shadow.
class Projector : public Component {
public:
    std::shared_ptr<Texture> Picture;
    Vec2 Size{10}; ///< m
    /// The shadow fades out towards the far end.
    float NearClip = 0, FarClip = 100;
    float Strength = 0.6f;
    LayerMask IgnoreLayers = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane
