#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

struct Material;

/// A column of light over a spot on the ground: it swirls, and shrinks to a ring as the aircraft comes near.
class TargetAnimation : public Behaviour {
public:
    std::shared_ptr<Material> Column, Streaks;
    float rotateVelocity = 0.4f, scaleVelocity = 0.2f, scaleAmount = 0.1f;
    Vec3 ScaleBase{3, 0, 3}, ScaleIncrease{17, 50, 17};
    float stopZoomDistance = 200, maxDistance = 6000;

    void OnFrame(float dt) override;
};

} // namespace torvane
