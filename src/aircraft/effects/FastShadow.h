#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

/// A flat shadow for scripted aircraft, laid where a ray from the sun through its parent meets the ground.
class FastShadow : public Behaviour {
public:
    LayerMask layerMask = 0;

    void OnCreate() override;
    void OnLateFrame(float dt) override;

private:
    Vec3 offset{0};
    Handle<MeshRenderer> renderer;
};

} // namespace torvane
