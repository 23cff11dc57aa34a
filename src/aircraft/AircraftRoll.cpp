// On the wheels: the touch-down that starts a roll, the roll on a runway or a deck, and the lift-off.
#include "aircraft/Aircraft.h"
#include "aircraft/Hinge.h"
#include "controls/InputManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"

namespace torvane {

using enum eAereoState;

namespace {

/// Just short of gravity, so that it takes a raised nose to leave the ground.
constexpr float GroundLift = 9.5f;
/// How hard the fin turns a fast roll back onto its track, per radian of slip and per rad/s of yaw, at the stall
/// speed. Without it the braked mains, behind the centre of gravity, swing the tail round.
constexpr float FinStiffness = 3;
constexpr float FinDamping = 2;

float RollingDrag(float coefficient, float speed, float mass) {
    return 0.7f * coefficient * Square(speed) + (speed < 0.1f ? 0 : 0.125f * mass / speed);
}

} // namespace

void Aircraft::UpdateTerra(float dt) {
    if (!KeepRolling(Velocita, dt)) return;
    Roll(RollingDrag(CoefficienteAerodinamica + 10 * Slip(), Velocita, Body().Mass), 11, dt);
}

void Aircraft::UpdatePonte(float dt) {
    RideWithShip(dt);
    Velocita = SpeedOnDeck();
    steering.LowPassFilterFactorTarget = 0.02f + 0.02f * (Velocita - StallSpeed) / (0.8f * StallSpeed);

    const float speed = Length(Body().Velocity);
    if (!KeepRolling(speed, dt)) return;
    if (Agganciato) return carrierWork.UpdateArrest(dt);
    Roll(RollingDrag(CoefficienteAerodinamica, speed, Body().Mass), 8, dt);
    if (speed < StoppedSpeed) SetHookEnabled(false);
    HoldOnDeck();
}

/// False once the aircraft has lifted off.
bool Aircraft::KeepRolling(float speed, float dt) {
    vspeed = Lerp(vspeed, 0, dt / 3);
    Stallo = false;
    if (WatchForLiftOff(dt)) return false;
    ShowVapourTrails(false);
    SteerNoseWheel(speed);
    return true;
}

bool Aircraft::WatchForLiftOff(float dt) {
    if (!touchDown.LiftsOff(dt)) return false;
    UpdateDecollo();
    return true;
}

void Aircraft::SteerNoseWheel(float speed) {
    const float authority = 2 + 20 * std::max(0.0f, Cube(1 - speed / StallSpeed));
    const float command = SteersByKeys() ? AsseH : -Clamp(InputManager::ActiveInputManager->YawNoSens / 40, -1, 1);
    wheelFront->SteerAngle = command * authority;
    Deflect(goWheelMeshFront, AxisY, wheelFront->SteerAngle / 2);
}

void Aircraft::ApplyWheelBrakes() {
    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight})
        wheel->BrakeTorque = AirBrake * CoefficienteWheelBrake;
}

/// `spoiledLift` is what the full air brake takes from the lift, in m/s².
void Aircraft::Roll(float drag, float spoiledLift, float dt) {
    RigidBody& body = Body();
    const bool rockets = JATOPower > 0;
    Portanza = std::min(Square(Velocita / StallSpeed), 1.0f) * GroundLift - spoiledLift * AirBrake;
    Resistenza = Velocita > 1 ? drag : 0;
    Accelerazione = (JATOPower + MaxPower * Potenza - Resistenza) / body.Mass;

    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight}) wheel->MotorTorque = rockets ? 1 : Potenza;
    ApplyWheelBrakes();
    body.AccelerateLocal(AxisZ * Accelerazione);
    if (Potenza > 0.5f || rockets) body.Accelerate(AxisY * Portanza);
    body.Drag = Clamp(Square(Velocita) / 120000, 0.02f, 0.1f);
    Weathercock(dt);
    RaiseNose(dt);
}

void Aircraft::Weathercock(float dt) {
    RigidBody& body = Body();
    const Vec3 track = Object().InverseTransformDirection(body.Velocity);
    if (track.z < 1) return;
    const float slip = std::atan2(track.x, track.z);
    const float yawRate = Dot(body.AngularVelocity, Object().Up());
    const float share = std::min(Square(Velocita / StallSpeed), 1.0f);
    body.AddAngularVelocityLocal(AxisY * (share * (FinStiffness * slip - FinDamping * yawRate) * dt));
}

/// The stick raises the nose by up to 6 degrees, and lowers it only while it is up.
void Aircraft::RaiseNose(float dt) {
    const float command = SteersByKeys() ? AsseV : Clamp(InputManager::ActiveInputManager->Pitch / 20, -1, 1);
    const float noseDown = SignedAngle(Object().LocalEulerAngles().x);
    if (command > 0 ? noseDown >= 0 : noseDown <= -6 || noseDown >= 5) return;
    const float authority = Cube(std::min(Velocita / StallSpeed, 1.0f));
    Body().AddAngularVelocityLocal(AxisX * (TakeOffTorque * authority * command * dt));
}

void Aircraft::RideWithShip(float dt) {
    Object().Move(CarrierVelocity() * dt);
}

float Aircraft::SpeedOnDeck() const {
    const float speed = Length(Velocity);
    return speed > 30 ? speed : 0;
}

/// False when the gear was not down, which is a crash.
bool Aircraft::SettleOnWheels(eAereoState rolling) {
    if (LandingGearState != eGearState::DOWN) {
        Collisione("");
        return false;
    }
    touchDown.PlaySkid();
    ClearStall();
    touchDown.RestartContactWatch();
    Stato = rolling;
    Body().Drag = 0.1f;
    Body().AngularDrag = 0.2f;
    Body().Velocity.y -= vspeed;
    Level::ActiveLevel->LandingSpeed = Velocita;
    Level::ActiveLevel->LandingVerticalSpeed = std::abs(Velocity.y);
    return true;
}

void Aircraft::UpdateAtterraggio() {
    SettleOnWheels(ATERRA);
}

void Aircraft::UpdateAppontaggio(float dt) {
    if (!SettleOnWheels(INPONTE)) return;
    FeelDeckImpact();
    Body().Velocity -= CarrierVelocity();
    RideWithShip(dt);
    carrierWork.NoteDeckSpot();
}

void Aircraft::FeelDeckImpact() {
    if (Time::SinceSceneLoad() > SettlingSeconds) Level::ActiveLevel->Shake();
}

void Aircraft::UpdateAmmaraggio() {
    if (LandingGearState != eGearState::UP) return Collisione("");
    ClearStall();
    touchDown.RestartContactWatch();
    Stato = INMARE;
    Body().Velocity = Velocity;
    Body().Drag = 0.1f;
    Body().AngularDrag = 2;
}

void Aircraft::UpdateDecollo() {
    RigidBody& body = Body();
    Velocity = body.Velocity;
    if (IsAboard()) {
        Object().SetParent(nullptr);
        Velocity += CarrierVelocity();
    }
    Velocita = std::abs(Dot(Velocity, Object().Forward()));
    body.Sleep();
    body.Velocity = Velocity;
    body.AngularDrag = 3;
    Stato = eAereoState::INVOLO;
    SmoothIn();
}

} // namespace torvane
