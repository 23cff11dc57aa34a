// How the pilot's input becomes an attitude in forward flight: by stick, or by following the device's tilt.
#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "controls/InputManager.h"
#include "game/Master.h"

namespace torvane {

namespace {

constexpr float RudderRate = 5; // Degrees a second.

float EaseOut(float x) {
    return 1 - Square(x - 1);
}

} // namespace

float Aircraft::BankTurn() const {
    return -0.5f * SinDeg(2 * Object().EulerAngles().z);
}

float Aircraft::ControlGain() const {
    return (Velocita < StallSpeed ? 0.12f : 0.25f) + 6 * LowPassFilterFactorTarget;
}

float Aircraft::RollRate() const {
    return 200 * ControlGain() * SpeedFactorH;
}

float Aircraft::PitchRate() const {
    return 90 * ControlGain() * SpeedFactorV * (0.7f + 0.3f * Clamp01(EaseOut(MaxSpeed / Velocita)));
}

void Aircraft::Steer(float dt) {
    if (timeToActivateSkid > 0) {
        timeToActivateSkid -= dt;
        if (timeToActivateSkid <= 0) skidArmed = true;
    }

    if (SteersByKeys()) {
        TurnByStick(dt);
    } else if (StateManager::ActiveStateManager->ControlModeSimulation) {
        ReadTiltAsStick(90 - 30 * Master::Sensitivity());
        TurnByStick(dt);
    } else if (!FlyAerobatics(dt)) {
        FollowTilt(dt);
    }
}

/// `fullTilt` is the angle that counts as full stick. Banking takes away from the pitch.
void Aircraft::ReadTiltAsStick(float fullTilt) {
    const Vec3 tilt = InputManager::ActiveInputManager->PitchYaw;
    TempRot.z = tilt.z + deltaXX;
    TempRot.x = (1 - std::abs(tilt.z / fullTilt)) * (tilt.x + deltaYY);
    AsseH = -TempRot.z / fullTilt;
    AsseV = TempRot.x / fullTilt;
    SetTail();
}

void Aircraft::TurnByStick(float dt) {
    SceneObject& self = Object();
    const Quat roll = AngleAxis(-RollRate() * AsseH * dt, self.Forward());
    const Quat pitch = AngleAxis(PitchRate() * AsseV * dt, self.Right());
    const Quat turn = AngleAxis(20 * BankTurn() * ControlGain() * dt, AxisY);
    const Quat yaw = AngleAxis(RudderRate * InputManager::ActiveInputManager->Rudder * dt, self.Up());
    self.SetRotation(glm::normalize(roll * pitch * turn * yaw * self.Rotation()));
}

void Aircraft::FollowTilt(float dt) {
    const InputManager& input = *InputManager::ActiveInputManager;
    const float turn = BankTurn();
    const float pullIntoTurn = (turn > 0 ? -1 : 1) * input.PitchYaw.x * std::abs(input.PitchYaw.z / 90) / 5;
    ReadTiltAsStick(90);
    TempRot.y += (25 * turn + RudderRate * input.Rudder + pullIntoTurn) * dt;
    Object().SetRotation(LowPassFilterq(TempRot, dt));
    if (!NoLoop) ArmAerobatics();
}

Quat Aircraft::LowPassFilterq(Vec3 target, float dt) {
    LowPassFilterFactor = Lerp(LowPassFilterFactor, Clamp(4 * LowPassFilterFactorTarget, 0.01f, 0.1f), dt);
    lowPassValueq = Slerp(lowPassValueq, FromEuler(target), LowPassFilterFactor * SpeedFactorH * dt * 22);
    return lowPassValueq;
}

void Aircraft::ResetAttitudeFilter(float factor) {
    LowPassFilterFactor = factor;
    lowPassValueq = Object().Rotation();
    TempRot.y = Object().EulerAngles().y;
}

/// An extreme tilt starts a loop or a roll, once for each time that the device comes back towards level.
void Aircraft::ArmAerobatics() {
    const bool fastEnough = Velocita > 110;
    if (TempRot.x < -75 && fastEnough) Loop = LoopAngle == 0;
    else if (TempRot.x > -30) LoopAngle = 0;

    if (std::abs(TempRot.z) > 85 && fastEnough) (TempRot.z < 0 ? TonneauDx : TonneauSx) = TonneauAngle == 0;
    else if (std::abs(TempRot.z) < 30) TonneauAngle = 0;
}

/// False when no loop or roll is under way.
bool Aircraft::FlyAerobatics(float dt) {
    const auto fly = [&](bool& active, float& flown, float rate, float limit, Vec3 spin) {
        flown += rate * dt;
        Object().RotateLocal(spin * dt);
        if (flown <= limit) return;
        active = false;
        ResetAttitudeFilter(0.1f);
    };
    if (Loop) fly(Loop, LoopAngle, 120, 270, {-120, 0, 0});
    else if (TonneauDx) fly(TonneauDx, TonneauAngle, 350, 350, {-60, 0, -350});
    else if (TonneauSx) fly(TonneauSx, TonneauAngle, 350, 350, {-60, 0, 350});
    else return false;
    return true;
}

} // namespace torvane
