#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Spins its object at a steady rate: a radar, a beacon, a turntable.
class RotateAR3 : public Behaviour {
public:
    Vec3 Speed; ///< Degrees a second about the local axes, added to the local Euler angles.

    void OnFrame(float dt) override { Object().SetLocalEulerAngles(Object().LocalEulerAngles() + Speed * dt); }
};

} // namespace torvane
