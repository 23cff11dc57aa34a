/*
 * Copies the aircraft's controls and moving parts into a frame, and later drives them back through
 * the aircraft's own setters, so that surfaces, sounds and flames follow. The gear is played
 * separately, because its travel must start once and not every frame. Some recorded values, such
 * as the altitude, are stored here but not applied.
 */
#include "aircraft/AircraftReplay.h"

#include "aircraft/Aircraft.h"
#include "aircraft/replay/ObjectFrame.h"
#include "controls/InputManager.h"
#include "engine/physics/WheelCollider.h"
#include "game/meshes/MeshHelper.h"
#include "levels/Level.h"

namespace torvane {

void AircraftReplay::Record(ObjectFrameAircraft& frame) const {
    frame.StatoAereo = aircraft.Stato;
    frame.GearState = aircraft.LandingGearState;
    frame.AsseH = aircraft.AsseH;
    frame.AsseV = aircraft.AsseV;
    // The throttle asked for, not the aircraft's own, which SetPotenza zeroes without fuel or
    // after a crash. Playback passes it through SetPotenza again.
    frame.Potenza = InputManager::ActiveInputManager->Potenza;
    frame.Airbrake = aircraft.AirBrake;
    frame.Altitude = aircraft.Altitude;
    frame.JATOPower = aircraft.JATOPower;
    frame.WingsAngle = aircraft.WingsAngle;
    frame.Flaps = aircraft.Flaps;
    frame.Vertical = aircraft.Vertical;
    frame.HookVisible = aircraft.HookEnabled();
    frame.RefuelVisible = aircraft.RefuelEnabled();
    frame.Agganciato = aircraft.Agganciato;
}

void AircraftReplay::MendAirframe() {
    for (WheelCollider* wheel : {aircraft.wheelFront, aircraft.wheelLeft, aircraft.wheelRight}) wheel->SetEnabled(true);
    aircraft.goModel->SetActive(true);
    aircraft.goModelDestroyed->SetActive(false);
    MeshHelper::ShowMesh(aircraft.goGroundCollision);
    if (SceneObject* shadow = Level::ActiveLevel->Shadow) shadow->SetActive(true);
}

void AircraftReplay::PlayControls(const ObjectFrameAircraft& frame) {
    aircraft.Vertical = frame.Vertical;
    aircraft.JATOPower = frame.JATOPower;
    aircraft.AirBrake = frame.Airbrake;
    aircraft.AsseH = frame.AsseH;
    aircraft.AsseV = frame.AsseV;
    aircraft.SetFlaps(frame.Flaps);
    aircraft.SetPotenza(frame.Potenza);
    aircraft.SetHookEnabled(frame.HookVisible);
    aircraft.SetRefuelEnabled(frame.RefuelVisible);
    aircraft.SetWings(frame.WingsAngle);
    // These two read the stick and the air brake, so they come after the assignments above.
    aircraft.SetTail();
    aircraft.SetAirbrake();
}

void AircraftReplay::PlayGear(eGearState recorded) {
    if (IsDownOrLowering(recorded) && !IsDownOrLowering(aircraft.LandingGearState)) aircraft.SetLandingGearDown();
    else if (!IsDownOrLowering(recorded) && IsDownOrLowering(aircraft.LandingGearState)) aircraft.SetLandingGearUp();
    // Once the state below is UP, AdvanceLandingGear returns early and would never hide the gear.
    if (recorded == eGearState::UP && aircraft.LandingGearVisible) aircraft.HideLandingGears();
    aircraft.LandingGearState = recorded;
}

} // namespace torvane
