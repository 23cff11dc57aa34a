/*
 * Moves the cockpit's parts with the aircraft: smoothed attitude and head motion, rain on the
 * glass, and the canopy's hinge. The orientation part finds the player's aircraft and its own
 * emitters at start and uses them in later steps. The canopy is driven by messages or direct
 * calls; a move enables the behaviour, which then advances the angle frame by frame and disables
 * itself on arrival. A small extra part fixes a camera's aspect at creation.
 */
#include "cockpit/CockpitView.h"

#include "aircraft/Aircraft.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "navigation/KW_WeatherSet.h"

namespace torvane {

namespace {

const Aircraft* PlayerAircraft() {
    const Level* level = Level::ActiveLevel;
    return level ? level->ActiveAircraft.Get() : nullptr;
}

} // namespace

void CockpitOrientation::OnEnable() {
    // Straight into line, however long the view was away.
    if (const Aircraft* aircraft = PlayerAircraft()) Object().SetRotation(aircraft->Object().Rotation());
}

void CockpitOrientation::OnStart() {
    if (const Aircraft* aircraft = PlayerAircraft()) Target = &aircraft->Object();
    if (const auto children = Object().Children(); !children.empty()) initPos = children.front()->LocalPosition();
    for (ParticleSystem* emitter : Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
        emitters.emplace_back(emitter);
}

void CockpitOrientation::OnStep(float dt) {
    if (Master::GameState != eGameState::PLAYING || !Target) return;
    const Aircraft& aircraft = *PlayerAircraft();
    const Quat attitude = Target->Rotation();

    if (IsCamera) {
        Object().SetRotation(Lerp(Object().Rotation(), attitude, SmoothFactor3 * dt));
        if (const auto children = Object().Children(); !children.empty()) {
            // Adding the acceleration to the position and transforming the sum as a point cancels
            // the position, leaving the acceleration in the aircraft's own axes. At 15 m/s² the
            // head then aims for 0.01 m from its rest place.
            const Vec3 load = Target->InverseTransformPoint(Target->Position() + aircraft.Accel);
            SceneObject& head = *children.front();
            // The cap stops a slow frame from overshooting: at a factor of 10, a frame of 0.1 s or
            // more goes all the way.
            head.SetLocalPosition(
                Lerp(head.LocalPosition(), initPos + load / HeadGive, std::min(1.0f, SmoothFactor1 * dt)));
        }
    } else {
        Object().SetRotation(Lerp(Object().Rotation(), attitude, SmoothFactor2 * dt));
    }

    const KW_WeatherSet* weather = KW_WeatherSet::instance;
    if (!weather || !QualitySet::CockpitRain || !weather->WeatherEvents) return;
    const KW_WeatherEvents& events = *weather->WeatherEvents;
    if (const bool wet = events.IsRaining || events.IsSnowing || events.IsStorming; wet != isRaining) Wet(wet);
}

void CockpitOrientation::Wet(bool wet) {
    isRaining = wet;
    for (ParticleSystem* emitter : emitters) {
        if (!emitter) continue;
        // Drops already on the glass run off.
        if (wet) emitter->Play();
        else emitter->Stop();
    }
}

void CockpitMove::OnCreate() {
    angle = SignedAngle(Object().LocalEulerAngles().x);
    Listen("Open", [this] { Open(); });
    Listen("Close", [this] { Close(); });
    Listen("SetOpen", [this] { SetOpen(); });
    Listen("SetClose", [this] { SetClose(); });
}

void CockpitMove::Open() {
    MoveTo(OpenAngle);
}

void CockpitMove::Close() {
    MoveTo(0);
}

void CockpitMove::MoveTo(float target) {
    xtarget = target;
    SetEnabled(true);
    if (auto* sound = Object().Get<AudioSource>()) sound->Play();
    soundPaused = false;
}

void CockpitMove::SetOpen() {
    Place(OpenAngle);
}

void CockpitMove::SetClose() {
    Place(0);
}

void CockpitMove::Place(float degrees) {
    angle = degrees;
    Object().SetLocalEulerAngles({degrees, 0, 0});
}

void CockpitMove::OnFrame(float dt) {
    auto* sound = Object().Get<AudioSource>();
    if (!Master::IsPlayRunning()) {
        if (sound && sound->IsPlaying()) {
            sound->Pause();
            soundPaused = true;
        }
        return;
    }
    // The flag is set only when the pause itself silenced the sound, so a sound that had already
    // ended is not started again.
    if (sound && std::exchange(soundPaused, false)) sound->Play();

    // A slow frame takes no more than the way that is left.
    const float step = std::min(Rate * dt, std::abs(xtarget - angle));
    float next = angle + (xtarget > angle ? step : -step);
    bool arrived = false;
    // Within a degree of the end the angle snaps to it: on opening, 29.1 becomes 30. The target of
    // 0 tells closing from opening, so the two tests cannot both hold.
    if (xtarget != 0 && next > OpenAngle - 1) next = OpenAngle, arrived = true;
    if (xtarget == 0 && next < 1) next = 0, arrived = true;
    Place(next);
    if (arrived) SetEnabled(false);
}

void CameraAspect::OnCreate() {
    if (auto* camera = Object().Get<Camera>()) camera->FixedAspect = Aspect;
}

} // namespace torvane
