// Recording the aircraft, and playing it back with its sounds, moving parts and crash.
#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Time.h"
#include "game/MeshHelper.h"
#include "levels/Level.h"
#include "world/sea/KalvexWater.h"

namespace torvane {

using enum eAereoState;

std::unique_ptr<ObjectFrame> Aircraft::RecordReplayFrame() {
    auto frame = NewFrame<ObjectFrameAircraft>();
    frame->StatoAereo = Stato;
    frame->GearState = LandingGearState;
    frame->AsseH = AsseH;
    frame->AsseV = AsseV;
    frame->Potenza = InputManager::ActiveInputManager->Potenza;
    frame->Airbrake = AirBrake;
    frame->Altitude = Altitude;
    frame->JATOPower = JATOPower;
    frame->WingsAngle = WingsAngle;
    frame->Flaps = Flaps;
    frame->Vertical = Vertical;
    frame->HookVisible = HookEnabled();
    frame->RefuelVisible = RefuelEnabled();
    frame->Agganciato = Agganciato;
    return frame;
}

void Aircraft::InitReplay(const ObjectFrame& record) {
    const auto& frame = static_cast<const ObjectFrameAircraft&>(record);
    ReleaseJoints();
    Object().SetParent(nullptr);
    Body().IsKinematic = true;
    TakePose(frame);
    Object().ResetInterpolation();
    lastReplayPosition = frame.Position;
    lastTime = Time::Real();
    Stato = frame.StatoAereo;
    Altitude = frame.Altitude;
    Agganciato = frame.Agganciato;

    MendAirframe();
    ReplayControls(frame);
    ShowEngines(true);
    const bool gearDown = IsDownOrLowering(frame.GearState);
    PoseLandingGear(gearDown);
    LandingGearState = gearDown ? eGearState::DOWN : eGearState::UP;
    ClearEffects();
}

void Aircraft::MendAirframe() {
    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight}) wheel->SetEnabled(true);
    goModel->SetActive(true);
    goModelDestroyed->SetActive(false);
    MeshHelper::ShowMesh(goGroundCollision);
    if (SceneObject* shadow = Level::ActiveLevel->Shadow) shadow->SetActive(true);
}

void Aircraft::ClearEffects() {
    ShowVapourTrails(false);
    for (TrailRenderer* trail : Object().GetAllInChildren<TrailRenderer>()) trail->Clear();
    for (ParticleSystem* effect : Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        effect->Stop();
        effect->Clear();
    }
    for (AudioSource* sound : {goAudioCrash, goAudioExplosion, goAudioTurbina, goAudioGear, goAudioAlarm, goAudioSkid})
        sound->Stop();
    ForgetPausedSounds();
}

void Aircraft::SetReplayFrame(const ObjectFrame& record) {
    const auto& frame = static_cast<const ObjectFrameAircraft&>(record);
    MeasureReplayMotion(frame.Position);
    TakePose(frame);
    if (frame.Agganciato && !Agganciato) goAudioWire->Play();
    Agganciato = frame.Agganciato;
    Altitude = frame.Altitude;
    if (frame.HasEvent("skid")) touchDown.PlaySkid(true);

    if (std::exchange(Stato, frame.StatoAereo) != frame.StatoAereo) {
        if (Stato == COLLISIONETERRA) CollisioneTerra();
        if (Stato == ESPLOSO) Collisione("");
    }
    if (IsCrashed()) return UpdateSplash();

    ReplayControls(frame);
    ReplayGear(frame.GearState);
    FlickerBurners();
    ShowVapourTrails(g > VapourLoad);
    if (!goSmokeLaunch) return;
    if (Stato != LANCIO) goSmokeLaunch->Stop();
    else if (!goSmokeLaunch->IsPlaying()) goSmokeLaunch->Play();
}

/// By the real-time clock. Frames played back to back keep the velocity, and count towards the next measure.
void Aircraft::MeasureReplayMotion(Vec3 position) {
    const float elapsed = Time::Real() - lastTime;
    if (elapsed < 0.001f) return;
    MeasureLoad((position - lastReplayPosition) / elapsed, Time::Step);
    Velocita = Length(Velocity);
    if (KalvexWater* sea = Level::ActiveLevel->Ocean) sea->ReplayUpdate(Velocity, elapsed);
    lastReplayPosition = position;
    lastTime = Time::Real();
}

void Aircraft::ReplayControls(const ObjectFrameAircraft& frame) {
    Vertical = frame.Vertical;
    JATOPower = frame.JATOPower;
    AirBrake = frame.Airbrake;
    AsseH = frame.AsseH;
    AsseV = frame.AsseV;
    SetFlaps(frame.Flaps);
    SetPotenza(frame.Potenza);
    SetHookEnabled(frame.HookVisible);
    SetRefuelEnabled(frame.RefuelVisible);
    SetWings(frame.WingsAngle);
    SetTail();
    SetAirbrake();
}

void Aircraft::ReplayGear(eGearState recorded) {
    if (IsDownOrLowering(recorded) && !IsDownOrLowering(LandingGearState)) SetLandingGearDown();
    else if (!IsDownOrLowering(recorded) && IsDownOrLowering(LandingGearState)) SetLandingGearUp();
    if (recorded == eGearState::UP && LandingGearVisible) HideLandingGears();
    LandingGearState = recorded;
}

void Aircraft::ReplayPauseChanged(bool replayPaused) {
    if (replayPaused) return PauseSounds();
    if (!IsCrashed()) goAudioTurbina->Play();
    ResumeSounds();
    lastTime = Time::Real();
}

} // namespace torvane
