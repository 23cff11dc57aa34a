/*
 * Redirects a vehicle when its named collider enters the route point. The virtual HandOver finds
 * the controller and writes the next leg into it; only if that succeeds does the message go out,
 * to the level first and then to the vehicle.
 */
#include "aircraft/traffic/TrajectoryTrigger.h"

#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"

namespace torvane {

void TrajectoryTrigger::OnTriggerEnter(Collider& other) {
    if (other.Name() != TriggerColliderName) return;
    SceneObject* vehicle = other.Object().Parent();
    if (!vehicle || !HandOver(*vehicle))
        return Log::Warning("{} has no controller for {}", other.Name(), Object().Name);
    if (Message.empty()) return;
    if (Level* level = Level::ActiveLevel) level->Object().Send(Message);
    vehicle->Send(Message);
}

bool TrajectoryTrigger::HandOver(SceneObject& vehicle) {
    auto* controller = vehicle.Get<TrajectoryControllerSimple>();
    if (!controller) return false;
    controller->NextTarget = NextTarget;
    // Without the override, the controller keeps the speed target that it had.
    if (OverridesSpeed) controller->TargetSpeed = TargetSpeed;
    return true;
}

bool TrajectoryTriggerAircraft2::HandOver(SceneObject& vehicle) {
    auto* controller = vehicle.Get<TrajectoryControllerAircraft>();
    if (!controller) return false;
    controller->SimplifyFollow = SimplifyFollow;
    controller->RotationSpeed = RotationSpeed;
    controller->SpeedFactor = SpeedFactor;
    controller->TargetDistance = TargetDistance;
    // The base class still has to run, as it sets the next point and the speed. Returning early
    // above leaves the controller untouched.
    return TrajectoryTrigger::HandOver(vehicle);
}

} // namespace torvane
