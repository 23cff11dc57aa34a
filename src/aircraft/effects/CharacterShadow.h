#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Projector.h"

namespace torvane {

/// The detailed shadow: a camera takes the aircraft's silhouette from the sun, and a projector throws it on the ground.
class CharacterShadow : public Behaviour {
public:
    enum class ShadowState { Disable, Low, High };

    Handle<SceneObject> target;
    float castingDistance = 10; ///< m
    int textureSize = 256;
    float Size = 12; ///< Half the width, in metres.
    LayerMask ignorelayers = 0;

    ShadowState State() const { return currentState; }

    void OnStart() override;
    void OnLateFrame(float dt) override;

private:
    /// Returns how strongly the shadow shows.
    float FollowSun();
    void ChooseMap(float altitude);
    void RenderIfStale();

    Handle<Camera> childCamera;
    Handle<Projector> proj;
    std::shared_ptr<RenderTexture> shadowmapHD, shadowmapSD;
    ShadowState currentState = ShadowState::Disable;
    Vec3 lastAngle{0};
    std::uint64_t lastFrame = 0;
    bool needRender = true;
};

} // namespace torvane
