/*
 * Runs the gear's travel as a timer beside an animation: the two setters start both, and
 * `AdvanceLandingGear` settles the state once the 5 s are over. Wheels and meshes are shown at the
 * start of lowering but hidden at the end of raising, so they are there for the whole travel.
 */
#include "aircraft/AircraftLandingGear.h"

#include "aircraft/AircraftBase.h"
#include "aircraft/Wheel.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Animation.h"

namespace torvane {

namespace {

void SizeWheel(WheelCollider& wheel, float radius, float travel) {
    wheel.Radius = radius;
    wheel.SuspensionDistance = travel;
}

void ShowAll(const AircraftParts::Parts& parts, bool shown) {
    for (SceneObject* part : parts) part->SetActive(shown);
}

} // namespace

void AircraftLandingGear::SetLandingGearDown() {
    ShowLandingGears();
    aircraft.goAudioGear->Play();
    // The clip has the gear down at 0 and up at 1, so lowering plays it backwards from its end.
    aircraft.goModel->Get<Animation>()->Play("gear", 1, -1);
    aircraft.LandingGearState = eGearState::TODOWN;
    timeGearLeft = GearSeconds;
}

void AircraftLandingGear::SetLandingGearUp() {
    aircraft.goAudioGear->Play();
    aircraft.goModel->Get<Animation>()->Play("gear");
    aircraft.LandingGearState = eGearState::TOUP;
    timeGearLeft = GearSeconds;
    aircraft.SetHookEnabled(false);
}

// After a travel the wheels are already out, shown by `SetLandingGearDown`, so the state is all
// that changes.
void AircraftLandingGear::GearDown() {
    aircraft.LandingGearState = eGearState::DOWN;
}

void AircraftLandingGear::GearUp() {
    HideLandingGears();
    aircraft.LandingGearState = eGearState::UP;
}

void AircraftLandingGear::AdvanceLandingGear(float dt) {
    if (aircraft.LandingGearState == eGearState::UP || aircraft.LandingGearState == eGearState::DOWN) return;
    timeGearLeft -= dt;
    if (timeGearLeft >= 0) return;
    if (aircraft.LandingGearState == eGearState::TOUP) GearUp();
    else GearDown();
}

void AircraftLandingGear::PoseLandingGear(bool down) {
    Animation& animation = *aircraft.goModel->Get<Animation>();
    // A clip still playing could move the gear on from the pose sampled next.
    animation.Stop();
    animation.Sample("gear", down ? 0 : 1);
    if (down) ShowLandingGears();
    else HideLandingGears();
}

void AircraftLandingGear::ShowLandingGears() {
    aircraft.LandingGearVisible = true;
    // The radius comes from the `Wheel`, not from the collider, whose own is 0 once the gear has
    // been hidden.
    const float radius = aircraft.goWheelFront->Get<Wheel>()->WheelRadius;
    for (WheelCollider* wheel : {aircraft.wheelFront, aircraft.wheelLeft, aircraft.wheelRight})
        SizeWheel(*wheel, radius, SuspensionTravel);
    for (SceneObject* wheel : aircraft.goWheelAux)
        SizeWheel(*wheel->Get<WheelCollider>(), AuxWheelRadius, SuspensionTravel);
    ShowAll(aircraft.goLandingMeshesOn, true);
    ShowAll(aircraft.goLandingMeshesOff, false);
}

void AircraftLandingGear::HideLandingGears() {
    aircraft.LandingGearVisible = false;
    // The colliders are shrunk to nothing rather than disabled, and `ShowLandingGears` gives them
    // their sizes back.
    for (WheelCollider* wheel : {aircraft.wheelFront, aircraft.wheelLeft, aircraft.wheelRight}) SizeWheel(*wheel, 0, 0);
    for (SceneObject* wheel : aircraft.goWheelAux) SizeWheel(*wheel->Get<WheelCollider>(), 0, 0);
    ShowAll(aircraft.goLandingMeshesOn, false);
    ShowAll(aircraft.goLandingMeshesOff, true);
}

} // namespace torvane
