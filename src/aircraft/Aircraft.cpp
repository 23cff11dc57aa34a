// The physics step, the update of the present state, and the hooks by which the parts serve the carrier and the replay.
#include "aircraft/Aircraft.h"

#include "aircraft/traffic/TrajectoryTrigger.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/scene/Layers.h"

#include <fmt/format.h>

namespace torvane {

using enum eAereoState;

namespace {

constexpr float GroundRayStart = 2.0f;   ///< m under the aircraft, clear of its own colliders.
constexpr float GroundRayLength = 10000; ///< m
constexpr int MarkerNumberStep = 10;     ///< Between route markers' names, so that more fit in between.

} // namespace

// The base start runs first because it can switch the game to tilt input, and SteersByKeys reads
// that setting on the next line.
void Aircraft::OnStart() {
    AircraftBase::OnStart();
    if (!SteersByKeys()) steering.ResetAttitudeFilter(steering.LowPassFilterFactor);
    InputKeys::FitStickKeys(SpeedFactorH, SpeedFactorV);
    // An aircraft that starts in the air gets its speed as a velocity along the nose; Velocita
    // alone is only a number and does not move the body.
    if (Stato == INVOLO) Body().Velocity = Object().Forward() * Velocita;
}

// The order matters. Gusts come before the controls that add them to the stick, the fuel is burnt
// before the mass is worked out from it, and the altitude is sampled before the state's update can
// override it. The motion is measured last, once the update has moved the aircraft. In a replay
// nothing here runs, since SetReplayFrame poses the aircraft instead.
void Aircraft::OnStep(float dt) {
    if (Master::GameState == eGameState::INTRO || Master::Replay) return;
    gusts.Update(rafficaDuration, rafficaStrength, dt);
    ReadControls();
    BurnFuel(dt);
    UpdateMass();
    AdvanceLandingGear(dt);
    if (Master::GameState == eGameState::PLAYING) {
        SampleAltitude(dt);
        FlickerBurners();
        UpdateState(dt);
    } else {
        UpdateOutOfPlay(dt);
    }
    motion.Measure(dt);
}

void Aircraft::OnFrame(float /*dt*/) {
    if (DropsRouteMarkers && Input::Released(KeyOf('q'))) DropTrajectoryMarker();
}

bool Aircraft::HasControl() const {
    return Master::GameState == eGameState::PLAYING && !ControlsDisabled;
}

bool Aircraft::SteersByKeys() {
    return Master::InputKeyboard && !Master::RemoteControlled;
}

// Only the stick depends on having control and steering by keys. The air brake and the throttle
// are followed in any case, so they still answer while ControlsDisabled is set.
void Aircraft::ReadControls() {
    if (HasControl() && SteersByKeys()) {
        // The gust is added after the axis is read and the sum is not clamped here: full stick
        // with a gust of 0.03 gives 1.03.
        AsseH = Input::Axis(Axes::Horizontal) + gusts.deltaX;
        AsseV = Input::Axis(Axes::Vertical) + gusts.deltaY;
        SetTail();
    }
    SetAirbrake();
    SetPotenza(InputManager::ActiveInputManager->Potenza);
}

void Aircraft::UpdateMass() {
    // Set afresh each step, so the aircraft grows lighter as it burns fuel: with the default
    // figures from 24500 kg full to 14500 kg empty.
    Body().Mass = FuelLeft + EmptyWeight;
}

// Casts its ray only when the countdown has run out, and Altitude keeps its last value in between.
// The step that brings the countdown to zero still returns, so the ray goes out in the step after
// it.
void Aircraft::SampleAltitude(float dt) {
    if (altitudeTimeLeft > 0) {
        altitudeTimeLeft -= dt;
        return;
    }
    altitudeTimeLeft = AltitudeUpdateInterval;
    const Vec3 position = Object().Position();
    const auto ground =
        Physics::Raycast({position - GroundRayStart * AxisY, -AxisY}, GroundRayLength, MaskOf(Layers::Ground));
    // Ground below sea level counts as sea. At a height of 300, ground at 120 gives 180, while a
    // sea bed at -20, or no hit at all, gives 300.
    Altitude = position.y - (ground ? std::max(0.0f, ground->Point.y) : 0);
}

void Aircraft::UpdateState(float dt) {
    constexpr float AltitudeOnWheels = 2;
    // Replaces the sampled height in every step spent on wheels, on a deck or on the catapult, so
    // the updates below work with 2 m there.
    if (IsOnGround(Stato) || IsOnDeck(Stato) || Stato == LANCIOPRONTO || Stato == LANCIO) Altitude = AltitudeOnWheels;

    switch (Stato) {
    case INVOLO: return UpdateAirborne(dt);
    case APPONTAGGIO: return UpdateAppontaggio(dt);
    case ATTERRAGGIO: return UpdateAtterraggio();
    case AMMARAGGIO: return UpdateAmmaraggio();
    case DECOLLO: return UpdateDecollo();
    case ATERRA:
    case ATTERRATOBASE:
    case ATTERRATOHANGAR: return UpdateTerra(dt);
    case INPONTE:
    case APPONTATO: return UpdatePonte(dt);
    case LANCIO: return UpdateLancio(dt);
    case ESPLOSO:
    case COLLISIONETERRA: return UpdateEsploso(dt);
    case REFUELING: return UpdateRefueling(dt);
    // These states wait for something outside the step: LANCIOPRONTO, for one, lasts until the
    // catapult is fired.
    case INMARE:
    case LANCIOPRONTO:
    case AMMARATO: return;
    }
}

void Aircraft::UpdateAirborne(float dt) {
    if (AutoPilot) UpdateAutoPilot(dt);
    else UpdateVolo(dt);
}

// Keeps the scene alive while the game is not in play: a wreck goes on burning, splashing or being
// caught by the deck, and an intact aircraft hangs still.
void Aircraft::UpdateOutOfPlay(float dt) {
    if (IsCrashed()) {
        UpdateEsploso(dt);
        UpdateSplash();
        HoldWreckOnDeck();
    } else if (Stato != APPONTATO && !Body().IsKinematic) {
        // Zeroing the velocity is not enough, as gravity would still pull the body down a little
        // in each step; the opposite acceleration cancels it. A kinematic body needs neither, and
        // an aircraft in APPONTATO is left to the ship that carries it.
        Body().Velocity = {};
        Body().Accelerate(-Physics::Gravity);
    }
}

void Aircraft::DropTrajectoryMarker() {
    SceneObject& marker = Scene::Instantiate("Scene/TRJ00", Object().Position(), Object().Rotation());
    // The template must carry this component, as the result is used without a check.
    marker.Get<TrajectoryTriggerAircraft2>()->TargetSpeed = Velocita;
    marker.Name = fmt::format("TRJ{}", nextMarker);
    nextMarker += MarkerNumberStep;
}

void Aircraft::AgganciatoCavo(int wireNumber) {
    carrierWork.AgganciatoCavo(wireNumber, {ArrestAnchor, ArrestStiffness});
}

void Aircraft::SetLancioPronto(int carrierCatapultIndex) {
    // The steering takes over the new attitude only when carrierWork returns true; otherwise it is
    // left as it was.
    if (carrierWork.SetLancioPronto(carrierCatapultIndex)) steering.HoldAttitude();
}

void Aircraft::SetLancioProntoTaxi() {
    if (carrierWork.SetLancioProntoTaxi()) steering.HoldAttitude();
}

void Aircraft::Lancio() {
    carrierWork.Lancio();
}

void Aircraft::UpdateLancio(float dt) {
    // When carrierWork returns false, the same step goes on as ordinary flight, so no step passes
    // without an update.
    if (!carrierWork.UpdateLancio(dt)) UpdateVolo(dt);
}

std::unique_ptr<ObjectFrame> Aircraft::RecordReplayFrame() {
    auto frame = NewFrame<ObjectFrameAircraft>();
    replay.Record(*frame);
    return frame;
}

// Turns the live aircraft into a puppet of the recording. Joints and the parent ship are let go
// first and the body is made kinematic, so that nothing but the frames moves it. `record` must be
// a frame of the kind that RecordReplayFrame makes, because the cast is unchecked.
void Aircraft::InitReplay(const ObjectFrame& record) {
    const auto& frame = static_cast<const ObjectFrameAircraft&>(record);
    ReleaseJoints();
    Object().SetParent(nullptr);
    Body().IsKinematic = true;
    TakePose(frame);
    Object().ResetInterpolation();
    motion.RestartReplayClock(frame.Position);
    // Assigned outright, so a replay that opens on a crashed aircraft does not count as a change
    // in SetReplayFrame and does not set off the crash again.
    Stato = frame.StatoAereo;
    Altitude = frame.Altitude;
    Agganciato = frame.Agganciato;

    replay.MendAirframe();
    replay.PlayControls(frame);
    ShowEngines(true);
    // The recorded state is reduced to one end of the travel or the other. PoseLandingGear leaves
    // the state alone, so it is set separately.
    const bool gearDown = IsDownOrLowering(frame.GearState);
    PoseLandingGear(gearDown);
    LandingGearState = gearDown ? eGearState::DOWN : eGearState::UP;
    ClearEffects();
}

void Aircraft::ClearEffects() {
    ShowVapourTrails(false);
    for (TrailRenderer* trail : Object().GetAllInChildren<TrailRenderer>()) trail->Clear();
    // Effects on switched-off objects are cleared too, or old particles could show up once the
    // object is switched on. Stop ends the emission and Clear removes what is already in the air.
    for (ParticleSystem* effect : Object().GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        effect->Stop();
        effect->Clear();
    }
    for (AudioSource* sound : {goAudioCrash, goAudioExplosion, goAudioTurbina, goAudioGear, goAudioAlarm, goAudioSkid})
        sound->Stop();
    // Otherwise the next ResumeSounds would start sounds that belong to the time before the
    // replay.
    ForgetPausedSounds();
}

void Aircraft::SetReplayFrame(const ObjectFrame& record) {
    const auto& frame = static_cast<const ObjectFrameAircraft&>(record);
    motion.MeasureReplay(frame.Position);
    TakePose(frame);
    // Compared before Agganciato is overwritten, so the wire is heard once, in the frame where it
    // catches.
    if (frame.Agganciato && !Agganciato) goAudioWire->Play();
    Agganciato = frame.Agganciato;
    Altitude = frame.Altitude;
    if (frame.HasEvent("skid")) touchDown.PlaySkid(true);

    // The exchange stores the new state and hands back the old one, so a crash is played only in
    // the frame where the state changes, not in each frame that records it.
    if (std::exchange(Stato, frame.StatoAereo) != frame.StatoAereo) {
        if (Stato == COLLISIONETERRA) CollisioneTerra();
        if (Stato == ESPLOSO) Collisione("");
    }
    if (IsCrashed()) return UpdateSplash();

    replay.PlayControls(frame);
    replay.PlayGear(frame.GearState);
    FlickerBurners();
    ShowVapourTrails(g > VapourLoad);
    if (!goSmokeLaunch) return;
    // Started only if it is not playing yet, as this runs for every frame of the stroke.
    if (Stato != LANCIO) goSmokeLaunch->Stop();
    else if (!goSmokeLaunch->IsPlaying()) goSmokeLaunch->Play();
}

void Aircraft::ReplayPauseChanged(bool replayPaused) {
    if (replayPaused) return PauseSounds();
    // PauseSounds stops the turbine without remembering it, so ResumeSounds would not bring it
    // back.
    if (!IsCrashed()) goAudioTurbina->Play();
    ResumeSounds();
    motion.ResumeReplayClock();
}

} // namespace torvane
