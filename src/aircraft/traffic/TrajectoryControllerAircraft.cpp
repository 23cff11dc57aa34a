/*
 * Steers a scripted aircraft towards its next route point and sets its velocity along the nose.
 * Each active step banks the model by the heading change since the last step, turns the object,
 * then picks a speed and cruises. A kinematic body means parked: such an aircraft does no steering
 * until SetTargetSpeed or SetLaunch frees it. SetPosition must come before OnStart to replace the
 * route's starting place.
 */
#include "aircraft/traffic/TrajectoryControllerAircraft.h"

#include "aircraft/Aircraft.h"
#include "aircraft/carrier/Carrier.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

void TrajectoryControllerAircraft::OnStart() {
    // The leg and speed are chosen even when SetPosition has already placed the aircraft; only the
    // move to the route is skipped.
    JoinRoute(!initialized);
    initialized = true;
    lastOrientationY = Object().EulerAngles().y;
    Body().IsKinematic = TargetSpeed <= 0;
}

void TrajectoryControllerAircraft::OnStep(float dt) {
    if (Body().IsKinematic) {
        // Keeping the heading current while parked stops the first free step from reading all
        // earlier turning as one sharp turn.
        lastOrientationY = Object().EulerAngles().y;
    } else if (Master::Replay || Master::GameState != eGameState::PLAYING || !NextTarget) {
        // A free body would drift on with its last velocity, so it is zeroed.
        Body().Velocity = {};
    } else {
        Bank(dt);
        TurnToTarget(dt);
        Cruise(PacedSpeed(), dt);
    }
}

float TrajectoryControllerAircraft::PacedSpeed() const {
    constexpr float FarBehind = 2000;
    if (!SimplifyFollow) return TargetSpeed;
    const Aircraft& player = *Level::ActiveLevel->ActiveAircraft;
    if (player.Velocita <= 100) return TargetSpeed;

    const Vec3 here = Object().Position(), there = player.Object().Position(), goal = NextTarget->Position();
    const float gap = Distance(here, there);
    // Trailing means that the player is further from the goal by more than TargetDistance: with
    // 200, a player at 3500 m trails an aircraft at 3000 m.
    const bool trailing = Distance(there, goal) > Distance(here, goal) + TargetDistance;
    if (trailing && gap > FarBehind) return std::max(player.Velocita - 100, SpeedMin);
    const bool waits = trailing && gap < FarBehind && gap > TargetDistance;
    // With a delta of 10 and the player at 250 m/s, a trailing player within range gets 240, and
    // one who is level or ahead gets 280.
    return Clamp(player.Velocita + (waits ? -1 : 3) * SimplifyDeltaSpeed, SpeedMin, SpeedMax);
}

void TrajectoryControllerAircraft::Bank(float dt) {
    constexpr float BankPerTurnRate = 5; // Degrees for each degree a second.
    const float heading = Object().EulerAngles().y;
    // A change of 0.2 degrees in a 0.02 s step is 10 degrees a second, which aims for a bank of
    // 50.
    const float turnRate = DeltaAngle(std::exchange(lastOrientationY, heading), heading) / dt;
    SceneObject& model = Object().Child(0);
    model.SetLocalEulerAngles({0, 180, LerpAngle(model.LocalEulerAngles().z, BankPerTurnRate * turnRate, dt)});
}

void TrajectoryControllerAircraft::TurnToTarget(float dt) {
    constexpr float TurnRadius = 1400;
    const Vec3 forward = Object().Forward(), wanted = NextTarget->Position() - Object().Position();
    // The smaller angle wins, so the nose never swings past the target. At 140 m/s, a 0.02 s step
    // allows 0.002 rad, about 0.11 degrees.
    const float turn =
        std::min(AngleBetween(forward, wanted), dt * currentSpeed * RotationSpeed / TurnRadius * RadToDeg);
    const Vec3 axis = Normalized(Cross(forward, wanted));
    // With the target dead ahead or dead behind, the cross product gives no axis; AxisY stands in
    // so that a reversal can begin.
    Object().SetRotation(LookRotation(AngleAxis(turn, axis == Vec3() ? AxisY : axis) * forward));
}

void TrajectoryControllerAircraft::SetPosition(SceneObject* parent, Vec3 position, Vec3 euler) {
    initialized = true;
    // The parent goes first because the position and angles that follow are local to it.
    Object().SetParent(parent);
    Object().SetLocalPosition(position);
    Object().SetLocalEulerAngles(euler);
}

void TrajectoryControllerAircraft::SetNextTarget(int index) {
    const int points = Trajectory ? Trajectory->ChildCount() : 0;
    if (index < 0 || points == 0) return Log::Warning("The route of {} has no point {}", Object().Name, index);
    // Indexes past the end do not wrap by remainder: on a route of 5 points, 5 and 9 both give
    // point 0.
    SetNextTarget(Trajectory->Child(index < points ? index : 0));
}

void TrajectoryControllerAircraft::SetNextTarget(SceneObject& point) {
    NextTarget = &point;
}

void TrajectoryControllerAircraft::SetTargetSpeed(float speed) {
    if (Body().IsKinematic) {
        Object().SetParent(nullptr);
        Body().IsKinematic = false;
    }
    // Only the target changes; Cruise then brings the actual speed towards it gradually.
    TargetSpeed = speed;
}

void TrajectoryControllerAircraft::SetLaunch(float speed) {
    if (SceneObject* carrier = Level::ActiveLevel->ActiveCarrier) carrier->Get<Carrier>()->Launch(2);
    else Log::Warning("{} has no carrier to launch from", Object().Name);
    SetTargetSpeed(speed);
}

} // namespace torvane
