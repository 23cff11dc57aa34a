// Control surfaces, engines, flaps, gear, hook and probe.
#include "aircraft/AircraftBase.h"
#include "aircraft/Hinge.h"
#include "aircraft/Wheel.h"
#include "aircraft/engines/EnginesManager.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"

namespace torvane {

namespace {

// In degrees and ascending, as FlapBand needs. A detent's index also picks its entry in
// FlapStallSpeeds and FlapDragFactors, so the three must stay in step.
constexpr std::array<float, 5> FlapDetents{0, 10, 15, 25, 40};

// Deflections at full stick, rudder or air brake, in degrees.

constexpr float TailRoll = 15; ///< Each tailplane's share when the tail rolls the aircraft.
constexpr float AileronRoll = 30;
constexpr float TailPitch = 20;
constexpr float RudderDeflection = 15;
constexpr float RudderFollowsRoll = 0.5f; ///< The share of the left surface's roll that the rudders follow.
constexpr float AirBrakeAngle = -40;
constexpr float AirBrakeRate = 2;        ///< 1/s, at which the brakes ease to their angle.
constexpr float AirBrakeArrived = 0.01f; ///< Degrees; closer, they stand at it.
constexpr float SlatShare = -3;          ///< Divides the flaps' angle for the slats.

// The engine's sound and flames.

constexpr float PitchPerThrottle = 0.8f; ///< Added to the idle pitch at full throttle.
constexpr float FlameFlicker = 0.05f;    ///< The most that a flame's width flickers over its length.
constexpr float FlameHeight = 1.5f;

/// The index of the nearest detent.
std::size_t FlapBand(float degrees) {
    // Climbs while the angle is at or past the midpoint to the next detent: 12 passes 5 but not
    // 12.5 and gives band 1, while 12.5 gives band 2. Angles below 0 give the first band and those
    // above 40 the last.
    std::size_t band = 0;
    while (band + 1 < FlapDetents.size() && degrees >= (FlapDetents[band] + FlapDetents[band + 1]) / 2) ++band;
    return band;
}

float IdlePitchIn(int view) {
    return view == Views::Outside ? 0.85f : view == Views::Cockpit ? 0.55f : 0.65f;
}

void SizeWheel(WheelCollider& wheel, float radius, float travel) {
    wheel.Radius = radius;
    wheel.SuspensionDistance = travel;
}

/// Its lamps go with its meshes.
void ShowAll(const AircraftParts::Parts& parts, bool shown) {
    for (SceneObject* part : parts) part->SetActive(shown);
}

} // namespace

// With AileronRudder the tailplanes do both jobs: full pitch turns both by 15 degrees, full roll
// turns them by 15 and -15, and the two together give 30 and 0. Otherwise the ailerons roll by up
// to 30 degrees and the tailplanes move together by up to 20.
void AircraftBase::SetTail() {
    const float left = AileronRudder ? -TailRoll * (AsseH + AsseV) : -AileronRoll * AsseH;
    const float right = AileronRudder ? TailRoll * (AsseH - AsseV) : AileronRoll * AsseH;
    if (!AileronRudder) {
        Deflect(goAileronLeft, AxisX, -left);
        Deflect(goAileronRight, AxisX, -right);
    }
    for (SceneObject* rudder : {goRudder, goRudderb})
        Deflect(rudder, AxisY, RudderFollowsRoll * left - RudderDeflection * InputManager::ActiveInputManager->Rudder);
    Deflect(goRudderV, AxisX, AileronRudder ? -left : TailPitch * AsseV);
    Deflect(goRudderVb, AxisX, AileronRudder ? -right : TailPitch * AsseV);
}

// Has to be called repeatedly, since each call moves the brakes only part of the way to their
// angle.
void AircraftBase::SetAirbrake() {
    const float target = AirBrakeAngle * AirBrake;
    if (target == lastAirBrakeAngle) return;
    // The first call has no earlier angle and goes straight to the target. Later, easing alone
    // would only creep closer, so the last hundredth of a degree is jumped, which lets the test
    // above end the work.
    const bool arrived = !lastAirBrakeAngle || std::abs(target - *lastAirBrakeAngle) < AirBrakeArrived;
    const float angle = arrived ? target : LerpAngle(*lastAirBrakeAngle, target, AirBrakeRate * Time::Delta());
    Deflect(goSpoilersx, AxisX, angle);
    Deflect(goSpoilersxm, AxisX, -angle);
    Deflect(goSpoilersy, AxisY, -angle);
    Deflect(goSpoilersym, AxisY, angle);
    lastAirBrakeAngle = angle;
}

void AircraftBase::SetPotenza(float value) {
    // A wreck or an empty tank overrides whatever throttle is asked for.
    Potenza = IsCrashed() || FuelLeft <= 0 ? 0 : value;
    if (goEngineManager) goEngineManager->setAveragePowerRequested(Potenza);
    // The engine manager has been told of the zero power by now; the sound, glow and flames of a
    // wreck are left as they are.
    if (IsCrashed()) return;

    // In the cockpit this runs from 0.55 at idle to 1.35 at full throttle.
    goAudioTurbina->Pitch = IdlePitchIn(Level::ActiveLevel->CameraView) + PitchPerThrottle * Potenza;
    for (SceneObject* engine : goEngines) engine->Get<MeshRenderer>()->Surface->Tint.a = Potenza;
    for (SceneObject* flame : {goBurnSx, goBurnDx})
        if (flame) flame->SetActive(AfterburnerLit());
}

void AircraftBase::FlickerBurners() {
    if (!AfterburnerLit()) return;
    const auto width = [&] { return Random::Range(BurnsLenght, BurnsLenght + FlameFlicker); };
    for (SceneObject* flame : {goBurnDx, goBurnSx}) {
        if (!flame) continue;
        // The two widths are drawn separately, so the flame's cross-section changes shape as well
        // as size.
        flame->SetLocalScale({width(), FlameHeight, width()});
        flame->RotateLocal(AxisY * static_cast<float>(Random::Range(0, 360)));
    }
}

void AircraftBase::ShowEngines(bool shown) {
    ShowAll(goEngines, shown);
    for (SceneObject* flame : {goBurnSx, goBurnDx})
        if (flame) flame->SetActive(shown && AfterburnerLit());
}

void AircraftBase::ShowVapourTrails(bool shown) {
    for (TrailRenderer* trail : {wingSxTrailRenderer, wingDxTrailRenderer}) {
        // A trail is left to fade, since disabling it would cut it out of the sky.
        if (trail && shown) trail->SetEnabled(true);
        // Stops new trail from being laid while the renderer stays on for what is already there.
        if (trail) trail->Emitting = shown;
    }
}

void AircraftBase::SetFlaps(float value) {
    const std::size_t band = FlapBand(value);
    // The motor is heard while the flaps are between detents. The comparison is exact, so the
    // sound stops only if the travel ends on the detent's very value.
    if (value == FlapDetents[band]) goAudioFlaps->Stop();
    else if (!goAudioFlaps->IsPlaying()) goAudioFlaps->Play();

    Flaps = value;
    Deflect(goFlaps, AxisX, value);
    Deflect(goSlats, AxisX, value / SlatShare);

    // The surfaces move smoothly, but stall speed and drag switch in one go at the midpoint
    // between two detents.
    StallSpeed = FlapStallSpeeds[band];
    // Drag is this coefficient times the speed squared, so with factors of 1 it equals the full
    // power at MaxSpeed, which makes that the top speed. The wing coefficient counts only once the
    // flaps have left the first band.
    CoefficienteAerodinamica = MaxPower / Square(MaxSpeed) * FlapDragFactors[band] * (band > 0 ? wingCoefficient : 1);
}

void AircraftBase::SetWings(float value) {
    WingsAngle = value;
    Deflect(goWingDx, AxisY, -value);
    Deflect(goWingSx, AxisY, value);
}

// The meshes and wheels have to be there before the clip runs. It is played backwards from its
// end, since its start is the gear down. AdvanceLandingGear finishes the travel when the time is
// up.
void AircraftBase::SetLandingGearDown() {
    ShowLandingGears();
    goAudioGear->Play();
    goModel->Get<Animation>()->Play("gear", 1, -1);
    LandingGearState = eGearState::TODOWN;
    timeGearLeft = GearSeconds;
}

// The wheels keep their size until GearUp, so the aircraft can still stand on them during the
// travel. Reversing a travel that is under way starts the clip and the full time afresh.
void AircraftBase::SetLandingGearUp() {
    goAudioGear->Play();
    goModel->Get<Animation>()->Play("gear");
    LandingGearState = eGearState::TOUP;
    timeGearLeft = GearSeconds;
    // The hook is not left hanging when the gear goes up.
    SetHookEnabled(false);
}

void AircraftBase::GearDown() {
    LandingGearState = eGearState::DOWN;
}

void AircraftBase::GearUp() {
    HideLandingGears();
    LandingGearState = eGearState::UP;
}

void AircraftBase::AdvanceLandingGear(float dt) {
    if (LandingGearState == eGearState::UP || LandingGearState == eGearState::DOWN) return;
    timeGearLeft -= dt;
    if (timeGearLeft >= 0) return;
    if (LandingGearState == eGearState::TOUP) GearUp();
    else GearDown();
}

// Puts the gear in place at once, without sound or travel. LandingGearState and the time left are
// not touched, so the caller has to keep them in agreement with the pose.
void AircraftBase::PoseLandingGear(bool down) {
    Animation& animation = *goModel->Get<Animation>();
    animation.Stop();
    animation.Sample("gear", down ? 0 : 1);
    if (down) ShowLandingGears();
    else HideLandingGears();
}

void AircraftBase::ShowLandingGears() {
    LandingGearVisible = true;
    // All three main wheels take the front wheel's radius.
    const float radius = goWheelFront->Get<Wheel>()->WheelRadius;
    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight}) SizeWheel(*wheel, radius, SuspensionTravel);
    for (SceneObject* wheel : goWheelAux) SizeWheel(*wheel->Get<WheelCollider>(), AuxWheelRadius, SuspensionTravel);
    ShowAll(goLandingMeshesOn, true);
    ShowAll(goLandingMeshesOff, false);
}

// The colliders are shrunk to nothing rather than disabled; ShowLandingGears gives them their size
// back.
void AircraftBase::HideLandingGears() {
    LandingGearVisible = false;
    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight}) SizeWheel(*wheel, 0, 0);
    for (SceneObject* wheel : goWheelAux) SizeWheel(*wheel->Get<WheelCollider>(), 0, 0);
    ShowAll(goLandingMeshesOn, false);
    ShowAll(goLandingMeshesOff, true);
}

void AircraftBase::SetHookEnabled(bool enabled) {
    hookEnabled = enabled;
    Deflect(goHook, AxisX, enabled ? AngleHook : 0);
}

void AircraftBase::SetRefuelEnabled(bool enabled) {
    // Only a change plays the clip, so a caller may repeat the same value every frame without
    // restarting it.
    if (enabled != refuelEnabled) goModel->Get<Animation>()->Play("refuel", enabled ? 0 : 1, enabled ? 1 : -1);
    refuelEnabled = enabled;
    for (SceneObject* part : goRefuels) {
        if (!part) continue;
        if (auto* renderer = part->Get<Renderer>()) renderer->SetEnabled(enabled);
        if (auto* collider = part->Get<Collider>()) collider->SetEnabled(enabled);
    }
}

} // namespace torvane
