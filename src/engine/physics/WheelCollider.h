#pragma once

#include "engine/physics/Physics.h"

namespace torvane {

class RigidBody;

/// A sprung wheel of the rigid body above it: a ray down the object's y axis with a spring, a damper and a tyre. The
/// hub hangs `SuspensionDistance` below the object's origin and rises to it under load, where it stops hard.
///
/// A tyre that grips stays anchored to its spot on the ground, and one that has all but stopped with no motor torque
/// holds as if braked. When the body is a descendant of the ground's own
/// body, the ground counts as still (see `RigidBody`). The wheels of a kinematic body sense the ground but do not push.
class WheelCollider : public Component {
public:
    float Radius = 0.4f;             ///< m
    float SuspensionDistance = 0.4f; ///< m
    float Spring = 200000;           ///< N/m
    float Damper = 30000;            ///< N s/m
    /// The most that the tyre can push along or across its rolling direction, as a fraction of its load.
    float ForwardGrip = 1;
    float SidewaysGrip = 1;

    float SteerAngle = 0;  ///< Degrees, positive to the right.
    float MotorTorque = 0; ///< N m
    float BrakeTorque = 0; ///< N m

    /// Where the tyre met the ground in the last step; empty while it hangs free.
    const std::optional<RayHit>& GroundHit() const { return hit; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelSolver;
    std::optional<RayHit> hit;
    /// Where the tyre took hold, in the space of the ground's object.
    std::optional<Vec3> anchor;
};

} // namespace torvane
