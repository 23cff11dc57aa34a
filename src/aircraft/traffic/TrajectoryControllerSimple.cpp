/*
 * Places a vehicle on a looped route and drives its body forward at a smoothed speed. JoinRoute
 * chooses the leg, and OnStep turns towards NextTarget before Cruise sets the velocity, so that
 * the velocity follows the new heading. Nothing here advances NextTarget; that comes from outside.
 */
#include "aircraft/traffic/TrajectoryControllerSimple.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

RigidBody& TrajectoryControllerSimple::Body() const {
    return *Object().Get<RigidBody>();
}

void TrajectoryControllerSimple::OnStart() {
    if (std::exchange(setted, true)) return;
    JoinRoute(true);
    if (NextTarget) Body().Velocity = Object().Forward() * currentSpeed;
}

void TrajectoryControllerSimple::JoinRoute(bool place) {
    currentSpeed = TargetSpeed;
    const int points = Trajectory ? Trajectory->ChildCount() : 0;
    const int first = RandomStart && points > 0 ? Random::Range(0, points - 1) : StartFromPoint;
    // A missing route or bad index leaves NextTarget as it was; if that is null, OnStep does
    // nothing.
    if (first < 0 || first >= points) return Log::Warning("The route of {} has no point {}", Object().Name, first);

    // The remainder closes the loop: from point 4 of 5 the next is point 0.
    NextTarget = &Trajectory->Child((first + 1) % points);
    if (!place) return;
    Object().SetPosition(Lerp(Trajectory->Child(first).Position(), NextTarget->Position(), RandomStart ? 0.5f : 0));
    Object().LookAt(NextTarget->Position());
}

void TrajectoryControllerSimple::OnStep(float dt) {
    constexpr float TurnSeconds = 20;
    if (!Master::IsPlayRunning() || !NextTarget) return;

    const float heading = HeadingOf(Object().Forward());
    const float turn = DeltaAngle(heading, HeadingOf(NextTarget->Position() - Object().Position()));
    // The turn rate shrinks with the error: 40 degrees off turns at 2 degrees a second, and within
    // 1 degree the heading is held.
    if (std::abs(turn) > 1) Object().SetEulerAngles({0, heading + turn * dt / TurnSeconds, 0});
    Cruise(TargetSpeed, dt);
}

void TrajectoryControllerSimple::Cruise(float speed, float dt) {
    // From 10 towards 15 m/s at a factor of 0.1, a 0.02 s step adds 0.01 m/s.
    currentSpeed = Lerp(currentSpeed, speed, dt * SpeedFactor);
    Body().Velocity = Object().Forward() * currentSpeed;
}

} // namespace torvane
