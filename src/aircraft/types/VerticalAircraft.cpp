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

void VerticalAircraft::SetVertical(bool vertical) {
    StartRoutine(updateVertical(vertical));
}

Routine VerticalAircraft::updateVertical(bool vertical) {
    co_await WaitStep();
    Vertical = vertical;
    if (vertical) {
        ClearStall();
        Body().Drag = 0;
        Body().AngularDrag = 0.5f;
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
    body.Drag = Lerp(body.Drag, Clamp(Length(Horizontal(body.Velocity)) / 10, 0.1f, 0.5f), dt);
    Velocita = std::abs(Dot(body.Velocity, Object().Forward()));
    if (HasControl()) {
        SteerHover(dt);
        AimThrust(dt);
    }

    const float gear = LandingGearState == eGearState::DOWN ? 4 : 0;
    Resistenza = AirDrag(CoefficienteAerodinamica + hoverDrag + 35 * AirBrake + gear, Length(body.Velocity));
    Accelerazione = (Potenza * ThrustFactor() * MaxPower - Resistenza) / body.Mass;
    body.Accelerate(HorizontalPush(30 * Accelerazione, dt) + AxisY * Clamp(2 * Accelerazione, 2, 16));
    DriftWithWind(50, dt);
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
        const Vec3 tilt = input.PitchYaw / 2.0f;
        AsseV = Clamp((1 - std::abs(tilt.z / 90)) * (tilt.x + gusts.deltaYY) / 15, -1, 1);
        AsseH = Clamp((tilt.z + gusts.deltaXX) / -15, -1, 1);
    }
    const float yawRate = 15 * BankTurn() + 30 * input.Rudder;
    const Vec3 angles = Object().LocalEulerAngles();
    Object().SetLocalEulerAngles({LerpAngle(angles.x, MaxLean * AsseV, 2 * dt), angles.y + yawRate * dt,
                                  LerpAngle(angles.z, -MaxLean * AsseH, 2 * dt)});
}

/// Forward stick slowly swings the thrust ahead; otherwise it returns to the body's up axis.
void VerticalAircraft::AimThrust(float dt) {
    if (AsseV > 0.1f) VectorOut = Lerp(VectorOut, Lerp(Object().Forward(), Object().Up(), 0.75f), 0.5f * AsseV * dt);
    else VectorOut = Lerp(VectorOut, Object().Up(), (SteersByKeys() ? 5 : 0.5f) * dt);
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
        wheel->SuspensionDistance = 0.2f + std::min(0.03f, shudder * Random::Value());
    SteerNoseWheel(steeringSpeed);
    ApplyWheelBrakes();

    Resistenza = Velocita > 0.1f ? 2000 / Velocita + 0.2f * CoefficienteAerodinamica * Square(Velocita) : 0;
    Accelerazione = (Potenza * ThrustFactor() * MaxPower - Resistenza) / body.Mass;
    body.AccelerateLocal(AxisY * 2.5f * Accelerazione);
    body.Drag = Clamp(Square(Dot(body.Velocity, Object().Forward())) / 100000, 0.01f, 0.2f);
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
    if (goFan) goFan->RotateLocal(AxisY * (1500 * Potenza + 30) * Time::Delta());
}

} // namespace torvane
