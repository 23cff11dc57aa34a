/*
 * Turns the pilot's input into a new rotation once a step. Keys and the simulation mode turn the
 * aircraft by rates from where it is, while the plain tilt mode builds a wanted attitude in
 * TempRot and filters towards it. A loop or roll replaces the tilt mode's steering until it ends,
 * after which the filter must start from the new attitude.
 */
#include "aircraft/AircraftSteering.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "controls/InputManager.h"
#include "game/Master.h"

namespace torvane {

namespace {

// Rises from 0 at 0 to 1 at 1 and falls back to 0 at 2.
float EaseOut(float x) {
    return 1 - Square(x - 1);
}

} // namespace

float AircraftSteering::BankTurn() const {
    // The sine of twice the bank peaks at 45 degrees and is zero both level and at 90. A right
    // bank has a negative z, hence the minus.
    return -0.5f * SinDeg(2 * aircraft.Object().EulerAngles().z);
}

// With a responsiveness of 0.1 this is 0.85 in flight and 0.72 below the stall speed.
float AircraftSteering::ControlGain() const {
    return (aircraft.Velocita < aircraft.StallSpeed ? StalledGain : FlyingGain) +
           ResponsivenessGain * LowPassFilterFactorTarget;
}

float AircraftSteering::RollRate() const {
    return FullStickRollRate * ControlGain() * aircraft.SpeedFactorH;
}

/// Strongest at the top speed.
float AircraftSteering::PitchRate() const {
    // At half the top speed or less the ratio is 2 or more, which clamps to 0 and leaves the floor
    // of 0.7; at the top speed the whole rate is there.
    const float nearTopSpeed = Clamp01(EaseOut(aircraft.MaxSpeed / aircraft.Velocita));
    return FullStickPitchRate * ControlGain() * aircraft.SpeedFactorV * (PitchRateFloor + PitchRatePeak * nearTopSpeed);
}

void AircraftSteering::Steer(const AircraftGusts& gusts, float dt) {
    if (Aircraft::SteersByKeys()) {
        TurnByStick(dt);
    } else if (StateManager::ActiveStateManager->ControlModeSimulation) {
        ReadTiltAsStick(FullTilt - SensitiveTilt * Master::Sensitivity(), gusts);
        TurnByStick(dt);
    } else if (!FlyAerobatics(dt)) {
        FollowTilt(gusts, dt);
    }
}

/// `fullTilt` is the angle that counts as full stick. Banking takes away from the pitch.
void AircraftSteering::ReadTiltAsStick(float fullTilt, const AircraftGusts& gusts) {
    const Vec3 tilt = InputManager::ActiveInputManager->PitchYaw;
    TempRot.z = tilt.z + gusts.deltaXX;
    // A bank of half the full tilt halves the pitch.
    TempRot.x = (1 - std::abs(tilt.z / fullTilt)) * (tilt.x + gusts.deltaYY);
    aircraft.AsseH = -TempRot.z / fullTilt;
    aircraft.AsseV = TempRot.x / fullTilt;
    aircraft.SetTail();
}

void AircraftSteering::TurnByStick(float dt) {
    SceneObject& self = aircraft.Object();
    const Quat roll = AngleAxis(-RollRate() * aircraft.AsseH * dt, self.Forward());
    const Quat pitch = AngleAxis(PitchRate() * aircraft.AsseV * dt, self.Right());
    const Quat turn = AngleAxis(BankTurnRate * BankTurn() * ControlGain() * dt, AxisY);
    const Quat yaw = AngleAxis(RudderRate * InputManager::ActiveInputManager->Rudder * dt, self.Up());
    // Yaw is applied first and roll last, about axes taken before the step; only the bank's turn
    // is about the world's vertical. Normalizing keeps rounding errors from building up.
    self.SetRotation(glm::normalize(roll * pitch * turn * yaw * self.Rotation()));
}

void AircraftSteering::FollowTilt(const AircraftGusts& gusts, float dt) {
    const InputManager& input = *InputManager::ActiveInputManager;
    const float turn = BankTurn();
    // Pulling back is a negative x and tightens the turn to either side: a pull of 20 degrees at a
    // tilt of 45 adds 20 * 0.5 / 5 = 2 degrees a second.
    const float pullIntoTurn =
        (turn > 0 ? -1 : 1) * input.PitchYaw.x * std::abs(input.PitchYaw.z / FullTilt) / PullIntoTurnDamping;
    ReadTiltAsStick(FullTilt, gusts);
    // Pitch and roll are read afresh from the tilt, but the heading accumulates here.
    TempRot.y += (TiltBankTurnRate * turn + RudderRate * input.Rudder + pullIntoTurn) * dt;
    aircraft.Object().SetRotation(LowPassFilterq(TempRot, dt));
    if (!aircraft.NoLoop) aerobatics.Arm(TempRot, aircraft.Velocita);
}

/// False when no loop or roll is under way.
bool AircraftSteering::FlyAerobatics(float dt) {
    const AircraftAerobatics::Flight flight = aerobatics.Fly(aircraft.Object(), dt);
    // Otherwise the filter would swing the aircraft back towards its attitude from before the
    // manoeuvre.
    if (flight == AircraftAerobatics::Flight::Finished) ResetAttitudeFilter(FilterFactorHigh);
    return flight != AircraftAerobatics::Flight::None;
}

Quat AircraftSteering::LowPassFilterq(Vec3 target, float dt) {
    // A responsiveness of 0.01 gives 0.04, and 0.025 already reaches the upper bound.
    const float wanted = Clamp(FilterFactorGain * LowPassFilterFactorTarget, FilterFactorLow, FilterFactorHigh);
    LowPassFilterFactor = Lerp(LowPassFilterFactor, wanted, dt);
    lowPassValueq =
        Slerp(lowPassValueq, FromEuler(target), LowPassFilterFactor * aircraft.SpeedFactorH * dt * FilterRate);
    return lowPassValueq;
}

void AircraftSteering::ResetAttitudeFilter(float factor) {
    LowPassFilterFactor = factor;
    lowPassValueq = aircraft.Object().Rotation();
    // The accumulated heading has to restart too, or the aircraft would turn back to the old one.
    TempRot.y = aircraft.Object().EulerAngles().y;
}

// Leaves the filter factor and the wanted heading as they are, unlike ResetAttitudeFilter.
void AircraftSteering::HoldAttitude() {
    lowPassValueq = aircraft.Object().Rotation();
}

} // namespace torvane
