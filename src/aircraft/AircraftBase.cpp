// The airframe's life: creation, its place in the world and its zones, its fuel, and its sounds through a pause.
#include "aircraft/AircraftBase.h"

#include "cameras/CameraSmooth.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "world/KW_WorldManager.h"

namespace torvane {

namespace {

// A wreck this close over the deck, moving with the ship, is held to it. Metres, and m/s.

constexpr float DeckWreckHeight = 30;
constexpr float DeckWreckReach = 60; ///< From the carrier's origin.
constexpr float DeckWreckDrift = 7;  ///< The most that it may move against the ship.

// The level's field is set along with the view itself, because StartRefueling reads CameraView to
// know what to return to.
void ShowView(int view) {
    Level& level = *Level::ActiveLevel;
    level.CameraView = view;
    level.SetView(view);
    level.SetGUIEnabled(true);
}

void ToggleCameraCircling() {
    Level::ActiveLevel->CameraGroup->Get<CameraSmooth>()->ToggleRotation();
}

} // namespace

void AircraftBase::OnCreate() {
    body = Object().Get<RigidBody>();
    wheelFront = goWheelFront->Get<WheelCollider>();
    wheelLeft = goWheelLeft->Get<WheelCollider>();
    wheelRight = goWheelRight->Get<WheelCollider>();
    if (MainMaterial && QualitySet::MaterialsLevel == 0) MainMaterial->Set("Gloss", 0.0f);

    // The play box's fuel replaces the default, and InitialFuel stays as the full mark that Reload
    // and FillTanks measure against.
    FuelLeft = InitialFuel = Master::SelectedPlayBox->InitialFuel();
    if (Master::SelectedPlayBox->AircraftItem()->HasSettingFuelTanks())
        for (SceneObject* tank : goExternalTanks) tank->SetActive(true);

    Master::PausedChanged.Subscribe(*this, [this] { OnPausedChanged(); });
}

void AircraftBase::OnStart() {
    ReplayObject::OnStart();
    // Has to be settled here, before Aircraft::OnStart asks SteersByKeys which input is in use.
    if (ForceInputMobile) {
        Master::IsMobile = true;
        Master::InputKeyboard = false;
    }
    Master::Replay = false;
    // Starts the measurement of motion from where the aircraft stands; otherwise its distance from
    // the origin could be taken for a first, huge movement.
    lastPosition = Object().Position();
    // The child is optional; without it the body keeps the centre of mass that it has.
    if (SceneObject* center = Object().FindChild("centerofmass")) body->CenterOfMass = center->LocalPosition();
    goModelDestroyed->SetActive(false);
    SetHookEnabled(false);
    PoseLandingGear(IsDownOrLowering(LandingGearState));
}

void AircraftBase::SetActiveCarrier(SceneObject& carrier) {
    goCarrier = &carrier;
    // The descendant named "CAR" is the ship that the aircraft is parented to on deck. Without it
    // IsAboard is false.
    goCarrierShip = carrier.FindDescendant("CAR");
    carrierBody = carrier.Get<RigidBody>();
}

Vec3 AircraftBase::CarrierVelocity() const {
    return carrierBody ? carrierBody->Velocity : Vec3();
}

bool AircraftBase::IsAboard() const {
    // The null check matters: without a ship, an aircraft with no parent would otherwise compare
    // equal and count as aboard.
    return goCarrierShip && Object().Parent() == goCarrierShip;
}

void AircraftBase::EnterZone(Collider& zone) {
    if (zones.Enter(zone)) AircraftOver = zones.Surface();
}

void AircraftBase::LeaveZone(Collider& zone) {
    zones.Leave(zone);
    AircraftOver = zones.Surface();
}

void AircraftBase::ReleaseJoints() {
    for (Joint* joint : Object().GetAll<Joint>()) {
        // Switched off first, so that the joint stops holding even if its destruction takes effect
        // later.
        joint->SetEnabled(false);
        joint->Destroy();
    }
}

// Runs in each step of a crash out of play, and the existing joint keeps it from adding a second.
// The speed is compared with the ship's: with the ship at 12 m/s, a wreck moving the same way at 9
// is held, while one at 20 slides on until it slows. ReleaseJoints undoes the hold.
void AircraftBase::HoldWreckOnDeck() {
    if (!carrierBody || Object().Get<FixedJoint>()) return;
    const Vec3 position = Object().Position();
    const bool overDeck =
        position.y > 0 && position.y < DeckWreckHeight && Distance(position, goCarrier->Position()) < DeckWreckReach;
    if (overDeck && Distance(Velocity, CarrierVelocity()) < DeckWreckDrift) Object().Add<FixedJoint>(*carrierBody);
}

void AircraftBase::SetPosition(Vec3 position) {
    Object().SetPosition(position);
    Object().ResetInterpolation();
    lastPosition = position;
}

void AircraftBase::SetPosition(float latitude, float longitude, float altitude) {
    const Vec3 place = KW_WorldManager::instance->WorldPositionFromCoords(latitude, longitude);
    // Only x and z come from the coordinates; the altitude is used as the height in the world.
    SetPosition({place.x, altitude, place.z});
}

void AircraftBase::End() {
    if (!goSmokeLaunch) return;
    body->Sleep();
    goSmokeLaunch->Stop();
    goSmokeLaunch->Clear();
}

void AircraftBase::BurnFuel(float dt) {
    // Consumption is proportional to the throttle. The last burn may overshoot, say from 0.05 to
    // -0.05, and is then set back to 0. Later steps find 0 and return early, so the turbine is not
    // stopped again each time.
    if (FuelLeft > 0) FuelLeft -= Potenza * dt * FuelBurnFactor;
    if (FuelLeft >= 0) return;
    FuelLeft = 0;
    goAudioTurbina->Stop();
}

void AircraftBase::FillTanks() {
    FuelLeft = InitialFuel;
    Level::ActiveLevel->RefreshFuelGauges();
    // The turbine may have been silenced by BurnFuel when the tanks ran dry.
    if (!goAudioTurbina->IsPlaying()) goAudioTurbina->Play();
}

void AircraftBase::Reload() {
    // With 10000 kg as the full load, 9000 left is topped up and 9500 is not.
    if (FuelLeft <= 0.9f * InitialFuel) FillTanks();
}

// Takes the aircraft out of the pilot's hands: the controls are off and the body is kinematic
// until StopRefueling. A wreck is left alone.
void AircraftBase::StartRefueling(Vec3 serverPosition, Vec3 serverEulerAngles, float serverSpeed, bool refuel) {
    if (IsCrashed()) return;
    Stato = eAereoState::REFUELING;
    ControlsDisabled = true;
    body->IsKinematic = true;
    // The rotation comes before the position, because RefuelOffset is turned into world axes by
    // the aircraft's new heading.
    Object().SetEulerAngles(serverEulerAngles);
    if (refuel) SetPosition(serverPosition + Object().TransformDirection(RefuelOffset));
    Velocita = serverSpeed;

    // Remembered before ShowView overwrites it, for StopRefueling to restore.
    previousCameraView = Level::ActiveLevel->CameraView;
    if (previousCameraView != Views::Outside) {
        InputManager::ActiveInputManager->ResetView(true);
        ShowView(Views::Outside);
    }
    ToggleCameraCircling();
}

void AircraftBase::StopRefueling() {
    if (IsCrashed()) return;
    Stato = eAereoState::INVOLO;
    ControlsDisabled = false;
    body->IsKinematic = false;
    // Hands the measured velocity to the body once it is no longer kinematic, so the aircraft
    // flies on at the pace it had behind the tanker.
    body->Velocity = Velocity;
    // This is a toggle, so it must pair with the one in StartRefueling, or the camera is left
    // circling.
    ToggleCameraCircling();
    SetRefuelEnabled(false);
    FillTanks();
    if (previousCameraView != Views::Outside) ShowView(previousCameraView);
}

// The alarm and the flaps are stopped rather than held, so the alarm is started again from the
// Stallo flag. The turbine comes back only if the aircraft is whole and has fuel.
void AircraftBase::OnPausedChanged() {
    if (!goAudioAlarm) return;
    if (Master::Paused()) {
        for (AudioSource* sound : {goAudioAlarm2, goAudioAlarm, goAudioFlaps}) sound->Stop();
        PauseSounds();
        return;
    }
    if (!IsCrashed() && FuelLeft > 0) goAudioTurbina->Play();
    ResumeSounds();
    if (Stallo) goAudioAlarm->Play();
}

// Only sounds that are playing now are held and listed, so that ResumeSounds does not start silent
// ones. The skid and the turbine are stopped for good, and a caller that wants the turbine back
// must start it.
void AircraftBase::PauseSounds() {
    goAudioSkid->Stop();
    goAudioTurbina->Stop();
    for (AudioSource* sound : {goAudioGear, goAudioExplosion, goAudioCrash}) {
        if (!sound->IsPlaying()) continue;
        pausedSounds.emplace_back(sound);
        sound->Pause();
    }
}

void AircraftBase::ResumeSounds() {
    for (AudioSource* sound : pausedSounds) sound->Play();
    ForgetPausedSounds();
}

void AircraftBase::ClearStall() {
    // The flag falls with the sound, or the end of the next pause would start the alarm again.
    Stallo = false;
    goAudioAlarm->Stop();
}

} // namespace torvane
