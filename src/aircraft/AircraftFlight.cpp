// Forward flight: thrust, drag, lift and the stall, the autopilot, and flying locked to a tanker.
#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "navigation/KW_NavigationManager.h"

namespace torvane {

namespace {

constexpr float Gravity = -Physics::Gravity.y;

// In stall speeds.
constexpr float FullLiftSpeed = 1.4f;
constexpr float RecoverySpeed = 1.1f;

/// Lower than this the aircraft does not stall, so that it can be landed slowly.
constexpr float StallFloor = 20;
/// Slower than this it falls at any height.
constexpr float FallingSpeed = 20;

} // namespace

void Aircraft::UpdateVolo(float dt) {
    ArmHookNearCarrier();
    const float pace = std::max(0.0f, (Velocita - StallSpeed) / (StableFlight - StallSpeed));
    steering.LowPassFilterFactorTarget = Clamp(0.1f * Square(Square(pace)), 0.01f, 0.1f);
    if (HasControl()) {
        touchDown.RearmSkid(dt);
        steering.Steer(gusts, dt);
    }
    ShowVapourTrails(g > VapourLoad);
    if (Stallo) Fall(dt);
    else Fly(dt);
}

void Aircraft::ArmHookNearCarrier() {
    const KW_NavigationManager* navigation = KW_NavigationManager::instance;
    if (HookEnabled() || !goCarrier || LandingGearState != eGearState::DOWN) return;
    if (!navigation || !navigation->CurrentILS() || navigation->CurrentIdent() != "CAR") return;
    const bool near = Distance(Object().Position(), goCarrier->Position()) < 6000;
    const bool inbound = std::abs(DeltaAngle(navigation->NavigationState.Heading, Object().EulerAngles().y)) < 50;
    if (near && inbound) SetHookEnabled(true);
}

float Aircraft::ThrustFactor() const {
    return Altitude < AltTang ? 0.8f + 0.2f * Altitude / AltTang : 1 - (Altitude - AltTang) / 6000;
}

float Aircraft::Thrust() const {
    return JATOPower + Potenza * ThrustFactor() * MaxPower;
}

/// The sine of the angle between the nose and the path.
float Aircraft::Slip() const {
    return Length(Cross(Object().Forward(), Normalized(Body().Velocity)));
}

float Aircraft::DragAt(float speed) const {
    const float gear = LandingGearState == eGearState::DOWN ? 2 : 0;
    const float rudder = std::abs(InputManager::ActiveInputManager->Rudder);
    return AirDrag(CoefficienteAerodinamica + CoefficienteAirbrake * AirBrake + gear + rudder + 10 * Slip(), speed);
}

float Aircraft::AirDrag(float coefficient, float speed) const {
    return speed > 0.1f ? coefficient * Square(speed) + 0.5f * Body().Mass / speed : 0;
}

/// A slow aircraft sinks the more, the steeper its attitude and the lower its throttle.
void Aircraft::UpdateSink(float dt) {
    if (Velocita >= FullLiftSpeed * StallSpeed) {
        vspeed = Lerp(vspeed, 0, dt / 3);
        return;
    }
    const float slowness = 1 - Clamp01((Velocita - RecoverySpeed * StallSpeed) / (0.4f * StallSpeed));
    vspeed = (1 - Object().Up().y) * Gravity + (1 - Potenza) * 15 * Square(slowness);
}

/// Gives the body `velocity`, bent towards the nose by the fraction `pull`.
void Aircraft::AimVelocity(Vec3 velocity, float pull) {
    Body().Velocity = Length(velocity) * Lerp(Normalized(velocity), Object().Forward(), pull);
}

void Aircraft::DriftWithWind(float shelteredBelow, float dt) {
    windCurrent = Lerp(windCurrent, Altitude <= shelteredBelow ? wind / 10.0f : wind, dt);
    Object().Move(windCurrent * dt);
}

void Aircraft::Fly(float dt) {
    RigidBody& body = Body();
    body.Drag = Lerp(body.Drag, 0, dt);
    body.AngularDrag = Lerp(body.AngularDrag, 1, dt);

    UpdateSink(dt);
    const float liftShare = Velocita / (FullLiftSpeed * StallSpeed);
    Portanza = liftShare < 1 ? Square(liftShare) * Gravity - 3 * AirBrake : Gravity;
    Resistenza = DragAt(Length(body.Velocity));
    Accelerazione = (Thrust() - Resistenza) / body.Mass;

    const Vec3 force = Object().Forward() * Thrust() - Normalized(body.Velocity) * Resistenza;
    const Vec3 lift = AxisY * std::abs(Portanza * Object().Up().y);
    AimVelocity(body.Velocity + (force / body.Mass + lift) * dt, 10 * steering.LowPassFilterFactorTarget);
    DriftWithWind(10, dt);
    Object().Move(-AxisY * vspeed * dt);
    EnterStallIfSlow();
}

void Aircraft::EnterStallIfSlow() {
    const bool stalls = Velocita < StallSpeed && Altitude > StallFloor && Time::SinceSceneLoad() > SettlingSeconds;
    if (!stalls && Velocita >= FallingSpeed) return;
    Body().Drag = 0.05f;
    stalloTime = 0;
    Stallo = true;
    if (stalls && !goAudioAlarm->IsPlaying()) goAudioAlarm->Play();
}

void Aircraft::Fall(float dt) {
    RigidBody& body = Body();
    body.Drag = Lerp(body.Drag, 0.05f, dt);
    body.AngularDrag = Lerp(body.AngularDrag, 2, dt);

    Velocita = std::max(0.0f, Dot(body.Velocity, Object().Forward()));
    if (Velocita > RecoverySpeed * StallSpeed) {
        SmoothIn();
        ClearStall();
        return;
    }

    stalloTime += dt;
    steering.LowPassFilterFactor = 0.02f;
    if (stalloTime < 3) body.AccelerateAngular(AxisX * stalloTime);
    if (stalloTime < 6) body.AccelerateAngularLocal(AxisZ * 0.5f * stalloTime);
    Accelerazione = Thrust() / body.Mass;
    body.AccelerateLocal(AxisZ * Accelerazione);
    AimVelocity(body.Velocity, 0.01f * steering.LowPassFilterFactorTarget);
    Portanza = 0;
}

void Aircraft::SetAutoPilot(bool enabled) {
    if (enabled && (Stato != eAereoState::INVOLO || Stallo || Vertical)) return;
    AutoPilot = enabled;
    Body().UseGravity = !enabled;
}

void Aircraft::UpdateAutoPilot(float dt) {
    const float margin = (Velocita - StallSpeed) / (0.8f * StallSpeed);
    steering.LowPassFilterFactorTarget = margin < 0 ? 0 : Clamp(0.1f * Square(margin), 0.0005f, 0.1f);

    const Vec3 angles = Object().EulerAngles();
    Object().SetEulerAngles({LerpAngle(angles.x, 0, dt), angles.y, LerpAngle(angles.z, 0, dt)});

    UpdateSink(dt);
    Resistenza = DragAt(Velocita);
    Accelerazione = (Thrust() - Resistenza) / Body().Mass;
    AimVelocity(Body().Velocity + Object().Forward() * Accelerazione * dt, 10 * steering.LowPassFilterFactorTarget);
    Object().Move(-AxisY * vspeed * dt);

    if (Velocita > FallingSpeed && Velocita < StallSpeed && Altitude > StallFloor) {
        SetAutoPilot(false);
        AutoPilotStalled.Raise();
    }
}

void Aircraft::UpdateRefueling(float dt) {
    ShowVapourTrails(false);
    Object().MoveLocal({0.125f * gusts.deltaX, 0.125f * gusts.deltaY, Velocita * dt});
}

} // namespace torvane
