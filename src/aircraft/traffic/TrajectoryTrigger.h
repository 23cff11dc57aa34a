#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace torvane {

/// A route point, beside a trigger collider tagged "Trajectory". It hands its next point to the controller on the
/// parent of the collider that enters, and may tell the level and that vehicle.
class TrajectoryTrigger : public Behaviour {
public:
    Handle<SceneObject> NextTarget;
    std::string TriggerColliderName; ///< Colliders of any other name pass unnoticed.
    std::string Message;
    bool OverridesSpeed = false;
    float TargetSpeed = 15;

    void OnTriggerEnter(Collider& other) override;

protected:
    /// False when the vehicle has no controller of the right kind.
    virtual bool HandOver(SceneObject& vehicle);
};

/// A point of a scripted aircraft's route, which also says how to fly the next leg.
class TrajectoryTriggerAircraft2 : public TrajectoryTrigger {
public:
    bool SimplifyFollow = false;
    float RotationSpeed = 1;
    float SpeedFactor = 5;
    float TargetDistance = 200;

private:
    bool HandOver(SceneObject& vehicle) override;
};

} // namespace torvane
