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

// Drag on the wheels.

constexpr float RollingAirShare = 0.7f;     ///< Of the air's drag, with the aircraft sitting on its wheels.
constexpr float RollingResistance = 0.125f; ///< N m/s per kg, the more the slower.
constexpr float CreepSpeed = 0.1f;          ///< m/s; slower, the tyres do not resist.
constexpr float SlipDrag = 10;              ///< Added to the drag coefficient at a slip of 90 degrees.
constexpr float StoppedDragSpeed = 1;       ///< m/s; slower, no drag is counted.
/// The body's linear drag grows with the speed squared over this, within the bounds below.
constexpr float BodyDragSpeedSquared = 120000;
constexpr float LowBodyDrag = 0.02f, HighBodyDrag = 0.1f;
constexpr float LiftOffAngularDrag = 3;
constexpr float AfloatDrag = 0.1f, AfloatAngularDrag = 2;

// What the full air brake takes from the lift, m/s².

constexpr float RunwayLiftSpoil = 11;
constexpr float DeckLiftSpoil = 8;

// The power that lifts: more than this share of the throttle, or the rockets.

constexpr float LiftingThrottle = 0.5f;

// The responsiveness of the controls on deck, from its floor up over this many stall speeds.

constexpr float DeckResponsiveness = 0.02f;
constexpr float DeckResponsivenessBand = 0.8f;

// Steering on the ground, in degrees.

constexpr float FastNoseWheelAngle = 2;  ///< At and above the stall speed.
constexpr float TaxiNoseWheelAngle = 20; ///< Added when standing, fading with the cube of the speed.
constexpr float FullSteerTilt = 40;      ///< The device's tilt that steers fully.
constexpr float FullRaiseTilt = 20;      ///< The device's pitch that raises the nose fully.
constexpr float MaxNoseUp = 6;           ///< The stick raises the nose no further...
constexpr float MaxNoseDown = 5;         ///< ...and lowers it no further than this past level.
constexpr float MovingTrack = 1;         ///< m/s forward; slower, the fin does not weathercock.

/// m/s; the deck's readout shows nothing slower.
constexpr float DeckReadoutFloor = 30;

float RollingDrag(float coefficient, float speed, float mass) {
    return RollingAirShare * coefficient * Square(speed) + (speed < CreepSpeed ? 0 : RollingResistance * mass / speed);
}

} // namespace

void Aircraft::UpdateTerra(float dt) {
    if (!KeepRolling(Velocita, dt)) return;
    Roll(RollingDrag(CoefficienteAerodinamica + SlipDrag * Slip(), Velocita, Body().Mass), RunwayLiftSpoil, dt);
}

void Aircraft::UpdatePonte(float dt) {
    RideWithShip(dt);
    Velocita = SpeedOnDeck();
    steering.LowPassFilterFactorTarget =
        DeckResponsiveness + DeckResponsiveness * (Velocita - StallSpeed) / (DeckResponsivenessBand * StallSpeed);

    const float speed = Length(Body().Velocity);
    if (!KeepRolling(speed, dt)) return;
    if (Agganciato) return carrierWork.UpdateArrest(dt);
    Roll(RollingDrag(CoefficienteAerodinamica, speed, Body().Mass), DeckLiftSpoil, dt);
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
    const float authority = FastNoseWheelAngle + TaxiNoseWheelAngle * std::max(0.0f, Cube(1 - speed / StallSpeed));
    const float command =
        SteersByKeys() ? AsseH : -Clamp(InputManager::ActiveInputManager->YawNoSens / FullSteerTilt, -1, 1);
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
    Resistenza = Velocita > StoppedDragSpeed ? drag : 0;
    Accelerazione = (JATOPower + MaxPower * Potenza - Resistenza) / body.Mass;

    for (WheelCollider* wheel : {wheelFront, wheelLeft, wheelRight}) wheel->MotorTorque = rockets ? 1 : Potenza;
    ApplyWheelBrakes();
    body.AccelerateLocal(AxisZ * Accelerazione);
    if (Potenza > LiftingThrottle || rockets) body.Accelerate(AxisY * Portanza);
    body.Drag = Clamp(Square(Velocita) / BodyDragSpeedSquared, LowBodyDrag, HighBodyDrag);
    Weathercock(dt);
    RaiseNose(dt);
}

void Aircraft::Weathercock(float dt) {
    RigidBody& body = Body();
    const Vec3 track = Object().InverseTransformDirection(body.Velocity);
    if (track.z < MovingTrack) return;
    const float slip = std::atan2(track.x, track.z);
    const float yawRate = Dot(body.AngularVelocity, Object().Up());
    const float share = std::min(Square(Velocita / StallSpeed), 1.0f);
    body.AddAngularVelocityLocal(AxisY * (share * (FinStiffness * slip - FinDamping * yawRate) * dt));
}

/// The stick raises the nose, and lowers it only while it is up.
void Aircraft::RaiseNose(float dt) {
    const float command =
        SteersByKeys() ? AsseV : Clamp(InputManager::ActiveInputManager->Pitch / FullRaiseTilt, -1, 1);
    const float noseDown = SignedAngle(Object().LocalEulerAngles().x);
    if (command > 0 ? noseDown >= 0 : noseDown <= -MaxNoseUp || noseDown >= MaxNoseDown) return;
    const float authority = Cube(std::min(Velocita / StallSpeed, 1.0f));
    Body().AddAngularVelocityLocal(AxisX * (TakeOffTorque * authority * command * dt));
}

void Aircraft::RideWithShip(float dt) {
    Object().Move(CarrierVelocity() * dt);
}

float Aircraft::SpeedOnDeck() const {
    const float speed = Length(Velocity);
    return speed > DeckReadoutFloor ? speed : 0;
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
    Body().Drag = RollingBodyDrag;
    Body().AngularDrag = RollingBodyAngularDrag;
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
    Body().Drag = AfloatDrag;
    Body().AngularDrag = AfloatAngularDrag;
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
    body.AngularDrag = LiftOffAngularDrag;
    Stato = eAereoState::INVOLO;
    SmoothIn();
}

} // namespace torvane
