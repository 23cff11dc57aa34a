#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

class RigidBody;

/// Sails its object's rigid body towards a point of a closed route, in slow level turns. The route's triggers hand it
/// the next point.
class TrajectoryControllerSimple : public Behaviour {
public:
    Handle<SceneObject> Trajectory; ///< Its children are the points, in order.
    float TargetSpeed = 15;         ///< m/s
    float SpeedFactor = 0.1f;       ///< How fast the speed converges, 1/s.
    bool RandomStart = true;        ///< Halfway along a random leg, as against on `StartFromPoint`.
    int StartFromPoint = 0;
    Handle<SceneObject> NextTarget;

    /// Takes its place on the route. It may be called early; only the first call counts.
    void OnStart() override;
    void OnStep(float dt) override;

protected:
    /// Picks the first leg and, if `place`, goes to its start.
    void JoinRoute(bool place);
    void Cruise(float speed, float dt);
    RigidBody& Body() const;

    float currentSpeed = 0;

private:
    bool setted = false;
};

} // namespace torvane
