/*
 * Follows the ground under one wheel, reports the surface to the aircraft and moves the strut and
 * tyre to suit. OnCreate measures the rest geometry that OnStep later builds on, and the replay
 * methods save and restore only the visible pose. While the aircraft is in ATERRA, the collider's
 * radius is varied to shake the ride.
 */
#include "aircraft/Wheel.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Master.h"

namespace torvane {

void Wheel::OnCreate() {
    aircraft = Object().GetInParents<Aircraft>();
    wheelCollider = Object().Get<WheelCollider>();
    initialRadius = wheelCollider->Radius;
    currentPositionY = HangingFoot();
    // The mesh's height above the tyre's foot stays constant. With a radius of 0.4 and suspension
    // of 0.3 the foot hangs at -0.7; a mesh at -0.3 gives an offset of 0.4, and a ground hit at
    // 0.5 later lifts the mesh to -0.1.
    wheelMeshOffsetY = WheelMesh->LocalPosition().y - currentPositionY;
}

void Wheel::OnStep(float dt) {
    if (Master::GameState != eGameState::PLAYING && Master::GameState != eGameState::INTRO) return;

    if (const std::optional<RayHit> hit = wheelCollider->GroundHit(); hit && hit->Surface) {
        if (Atterraggio) aircraft->Atterraggio(*hit->Surface);
        currentPositionY = -hit->Distance;
        Spin(dt);
    } else if (aircraft->LandingGearState == eGearState::DOWN) {
        // Off the ground the strut eases out to full length instead of jumping. With the gear not
        // down, the last position is held.
        currentPositionY = Lerp(currentPositionY, HangingFoot(), 5 * dt);
    }

    const Vec3 strut = WheelMesh->LocalPosition();
    WheelMesh->SetLocalPosition({strut.x, wheelMeshOffsetY + currentPositionY, strut.z});
    if (aircraft->Stato == eAereoState::ATERRA) Roughen(dt);
}

float Wheel::HangingFoot() const {
    return -(wheelCollider->Radius + wheelCollider->SuspensionDistance);
}

void Wheel::Spin(float dt) {
    const float speed = std::abs(Dot(aircraft->Body().Velocity, aircraft->Object().Forward()));
    // Distance over radius gives radians, then degrees: 10 m/s on a radius of 0.5 for 0.02 s is
    // 0.4 rad, or about 23 degrees. WheelRadius defaults to 0, so it must be set wherever
    // WheelRMesh is.
    if (WheelRMesh && speed > 1) WheelRMesh->RotateLocal(AxisX * (-speed * dt / WheelRadius * RadToDeg));
}

/// Uneven ground, as a tyre that swells and shrinks; more so off the runway.
void Wheel::Roughen(float dt) {
    // Reaches 1 at half the stall speed. It also scales the blend below, so the radius stays still
    // when the aircraft does.
    const float pace = std::min(2 * aircraft->Velocita / aircraft->StallSpeed, 1.0f);
    const bool onRunway = aircraft->AircraftOver && aircraft->AircraftOver->Name() == "over_runway";
    // The bumps flatten with speed. At full pace the random value is scaled by 0.15 * 0.2 = 0.03
    // on the runway and by twice that, 0.06, elsewhere.
    const float bump = 0.15f * Random::Value() * (1.2f - pace) * (onRunway ? 1 : 1 + pace);
    wheelCollider->Radius = Lerp(wheelCollider->Radius, initialRadius + bump, 5 * pace * dt);
}

std::unique_ptr<ObjectFrame> Wheel::RecordReplayFrame() {
    auto frame = std::make_unique<ObjectFrame>();
    frame->Position = WheelMesh->LocalPosition();
    if (WheelRMesh) frame->EulerAngles = WheelRMesh->LocalEulerAngles();
    return frame;
}

void Wheel::SetReplayFrame(const ObjectFrame& frame) {
    WheelMesh->SetLocalPosition(frame.Position);
    if (WheelRMesh) WheelRMesh->SetLocalEulerAngles(frame.EulerAngles);
}

} // namespace torvane
