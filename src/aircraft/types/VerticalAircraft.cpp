#include "aircraft/types/VerticalAircraft.h"

#include "aircraft/Hinge.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

namespace {

// The hover's drag.

constexpr float HoverAngularDrag = 0.5f;
constexpr float DriftDragSpeed = 10; ///< m/s across the ground for each unit of the body's drag, within the bounds.
constexpr float LowHoverDrag = 0.1f, HighHoverDrag = 0.5f;
constexpr float HoverGearDrag = 4;        ///< Added to the drag coefficient with the gear down.
constexpr float HoverAirBrakeDrag = 35;   ///< Likewise at full air brake.
constexpr float HoverShelteredBelow = 50; ///< m; lower, the wind pushes a tenth as hard.

// The hover's thrust: across the ground the thrust pushes harder than it lifts, and the lift is bounded.

constexpr float HoverPushGain = 30;
constexpr float HoverLiftGain = 2;
constexpr float LeastHoverLift = 2, MostHoverLift = 16; ///< m/s²

// Steering in the hover.

constexpr float HoverTiltShare = 2.0f;    ///< Divides the device's tilt.
constexpr float HoverFullTilt = 15;       ///< Degrees of the halved tilt that count as full stick.
constexpr float HoverBankTurnRate = 15;   ///< Degrees a second at a bank turn of 1.
constexpr float HoverRudderRate = 30;     ///< Degrees a second at full rudder.
constexpr float LeanRate = 2;             ///< 1/s, at which the attitude eases to the lean.
constexpr float ThrustAheadStick = 0.1f;  ///< Forward stick beyond this swings the thrust ahead...
constexpr float ThrustAheadShare = 0.75f; ///< ...this far from the nose towards the body's up axis...
constexpr float ThrustAheadRate = 0.5f;   ///< ...at this rate, per unit of stick.
constexpr float KeysThrustReturnRate = 5, TiltThrustReturnRate = 0.5f; ///< 1/s, back to the up axis.

// On the wheels in the vertical mode.

constexpr float HoverSuspension = 0.2f; ///< m of suspension travel...
constexpr float MostShudder = 0.03f;    ///< ...and the most that a gust shakes it by.
constexpr float WheelResistance = 2000; ///< N m/s: the tyres' drag, the more the slower.
constexpr float WheelAirShare = 0.2f;   ///< Of the air's drag, sitting on the wheels.
constexpr float WheelLiftGain = 2.5f;
constexpr float WheelDragSpeedSquared = 100000; ///< Like the roll's, within the bounds below.
constexpr float LowWheelDrag = 0.01f, HighWheelDrag = 0.2f;

// The fan, in degrees a second, in a replay.

constexpr float FanSpinPerThrottle = 1500, IdleFanSpin = 30;

} // namespace

void VerticalAircraft::SetVertical(bool vertical) {
    StartRoutine(updateVertical(vertical));
}

Routine VerticalAircraft::updateVertical(bool vertical) {
    co_await WaitStep();
    Vertical = vertical;
    if (vertical) {
        ClearStall();
        Body().Drag = 0;
        Body().AngularDrag = HoverAngularDrag;
    } else {
        VectorOut = AxisY;
        // The hover's drag, left on the body, would take half the speed that the aircraft leaves it with.
        Body().Drag = 0;
    }
    SmoothIn();
}

void VerticalAircraft::OnStep(float dt) {
    Aircraft::OnStep(dt);
    if (Master::GameState != eGameState::INTRO && !Master::Replay) SwingNozzles(dt);
}

void VerticalAircraft::SwingNozzles(float dt) {
    constexpr float SwingRate = 30; // Degrees a second.
    const float target = Vertical ? 90 : 0;
    if (verticalEngineAngle == target) return;
    PoseNozzles(MoveTowards(verticalEngineAngle, target, SwingRate * dt));
    if (verticalEngineAngle == target) goAudioFlaps->Stop();
    else if (!goAudioFlaps->IsPlaying()) goAudioFlaps->Play();
}

void VerticalAircraft::PoseNozzles(float angle) {
    verticalEngineAngle = angle;
    Deflect(VerticalEngine, AxisX, angle);
    Deflect(VerticalEngineLidDx, AxisZ, angle);
    Deflect(VerticalEngineLidSx, AxisZ, -angle);
}

void VerticalAircraft::UpdateAirborne(float dt) {
    if (Vertical) UpdateVoloVerticale(dt);
    else if (Level::ActiveLevel->MapMode) UpdateAutoPilot(dt);
    else UpdateVolo(dt);
}

void VerticalAircraft::UpdateVoloVerticale(float dt) {
    RigidBody& body = Body();
    ShowVapourTrails(false);
    body.Drag =
        Lerp(body.Drag, Clamp(Length(Horizontal(body.Velocity)) / DriftDragSpeed, LowHoverDrag, HighHoverDrag), dt);
    Velocita = std::abs(Dot(body.Velocity, Object().Forward()));
    if (HasControl()) {
        SteerHover(dt);
        AimThrust(dt);
    }

    const float gear = LandingGearState == eGearState::DOWN ? HoverGearDrag : 0;
    Resistenza =
        AirDrag(CoefficienteAerodinamica + HoverDrag + HoverAirBrakeDrag * AirBrake + gear, Length(body.Velocity));
    Accelerazione = (Potenza * ThrustFactor() * MaxPower - Resistenza) / body.Mass;
    body.Accelerate(HorizontalPush(HoverPushGain * Accelerazione, dt) +
                    AxisY * Clamp(HoverLiftGain * Accelerazione, LeastHoverLift, MostHoverLift));
    DriftWithWind(HoverShelteredBelow, dt);
}

/// The thrust's share across the ground, as an acceleration in world axes. When drag outweighs the thrust it pushes
/// back, but only until the motion along the nozzles has stopped: beyond that, a fast entry into the hover would feed
/// its own drag and grow without end.
Vec3 VerticalAircraft::HorizontalPush(float acceleration, float dt) const {
    const Vec3 push = acceleration * Vec3(VectorOut.x, 0, VectorOut.z);
    const float size = Length(push);
    if (acceleration >= 0 || size * dt <= 0) return push;
    const float opposing = std::max(0.0f, -Dot(Body().Velocity, push / size));
    return push * std::min(1.0f, opposing / (size * dt));
}

void VerticalAircraft::SteerHover(float dt) {
    constexpr float MaxLean = 5;
    const InputManager& input = *InputManager::ActiveInputManager;
    if (!SteersByKeys()) {
        const Vec3 tilt = input.PitchYaw / HoverTiltShare;
        AsseV = Clamp((1 - std::abs(tilt.z / AircraftSteering::FullTilt)) * (tilt.x + gusts.deltaYY) / HoverFullTilt,
                      -1, 1);
        AsseH = Clamp((tilt.z + gusts.deltaXX) / -HoverFullTilt, -1, 1);
    }
    const float yawRate = HoverBankTurnRate * BankTurn() + HoverRudderRate * input.Rudder;
    const Vec3 angles = Object().LocalEulerAngles();
    Object().SetLocalEulerAngles({LerpAngle(angles.x, MaxLean * AsseV, LeanRate * dt), angles.y + yawRate * dt,
                                  LerpAngle(angles.z, -MaxLean * AsseH, LeanRate * dt)});
}

/// Forward stick slowly swings the thrust ahead; otherwise it returns to the body's up axis.
void VerticalAircraft::AimThrust(float dt) {
    if (AsseV > ThrustAheadStick)
        VectorOut =
            Lerp(VectorOut, Lerp(Object().Forward(), Object().Up(), ThrustAheadShare), ThrustAheadRate * AsseV * dt);
    else
        VectorOut = Lerp(VectorOut, Object().Up(), (SteersByKeys() ? KeysThrustReturnRate : TiltThrustReturnRate) * dt);
}

void VerticalAircraft::UpdateTerra(float dt) {
    if (Vertical) LiftFromSurface(Velocita, dt);
    else Aircraft::UpdateTerra(dt);
}

void VerticalAircraft::UpdatePonte(float dt) {
    if (!Vertical) return Aircraft::UpdatePonte(dt);
    RideWithShip(dt);
    Velocita = DeckSpeed();
    if (LiftFromSurface(Length(Body().Velocity), dt)) HoldOnDeck();
}

/// On the wheels the throttle only lifts. False once the aircraft is airborne.
bool VerticalAircraft::LiftFromSurface(float steeringSpeed, float dt) {
    RigidBody& body = Body();
    VectorOut = AxisY;
    Stallo = false;
    if (WatchForLiftOff(dt)) return false;
    ShowVapourTrails(false);

    const float shudder = std::abs(gusts.deltaYY) * Clamp01(Velocita / StallSpeed);
    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight})
        wheel->SuspensionDistance = HoverSuspension + std::min(MostShudder, shudder * Random::Value());
    SteerNoseWheel(steeringSpeed);
    ApplyWheelBrakes();

    Resistenza =
        Velocita > 0.1f ? WheelResistance / Velocita + WheelAirShare * CoefficienteAerodinamica * Square(Velocita) : 0;
    Accelerazione = (Potenza * ThrustFactor() * MaxPower - Resistenza) / body.Mass;
    body.AccelerateLocal(AxisY * WheelLiftGain * Accelerazione);
    body.Drag =
        Clamp(Square(Dot(body.Velocity, Object().Forward())) / WheelDragSpeedSquared, LowWheelDrag, HighWheelDrag);
    return true;
}

std::unique_ptr<ObjectFrame> VerticalAircraft::RecordReplayFrame() {
    auto frame = Aircraft::RecordReplayFrame();
    static_cast<ObjectFrameAircraft&>(*frame).EnginesAngle = verticalEngineAngle;
    return frame;
}

void VerticalAircraft::InitReplay(const ObjectFrame& frame) {
    Aircraft::InitReplay(frame);
    PoseNozzles(static_cast<const ObjectFrameAircraft&>(frame).EnginesAngle);
}

void VerticalAircraft::SetReplayFrame(const ObjectFrame& frame) {
    Aircraft::SetReplayFrame(frame);
    PoseNozzles(static_cast<const ObjectFrameAircraft&>(frame).EnginesAngle);
    if (goFan) goFan->RotateLocal(AxisY * (FanSpinPerThrottle * Potenza + IdleFanSpin) * Time::Delta());
}

} // namespace torvane
