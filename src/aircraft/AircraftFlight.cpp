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

// The responsiveness of the controls, which the steering's filter follows: highest from the stable speed up.

constexpr float MaxResponsiveness = 0.1f;
constexpr float SlowResponsiveness = 0.01f;        ///< Just above the stall.
constexpr float AutoPilotResponsiveness = 0.0005f; ///< The least that the autopilot keeps.
constexpr float AutoPilotMarginBand = 0.8f;        ///< Stall speeds above it over which the autopilot firms up.
/// The share of its responsiveness by which the velocity turns towards the nose, each second.
constexpr float NosePull = 10;
constexpr float StallNosePull = 0.01f;

// Thrust.

constexpr float SeaLevelThrust = 0.8f;   ///< The share of full thrust at sea level...
constexpr float ClimbThrust = 0.2f;      ///< ...and what it gains up to `AltTang`.
constexpr float ThrustFadeHeight = 6000; ///< m above `AltTang` at which no thrust is left.

// Drag: coefficients add to `CoefficienteAerodinamica`, in N over the speed squared.

constexpr float GearDrag = 2;
constexpr float SlipDrag = 10;      ///< At a slip of 90 degrees.
constexpr float InducedDrag = 0.5f; ///< N m/s per kg: the drag of lift, the more the slower.
constexpr float CreepSpeed = 0.1f;  ///< m/s; slower, there is no drag.

// Sink and lift.

constexpr float SinkFadeSeconds = 3;  ///< Over which the sink dies away at flying speed.
constexpr float SinkBand = 0.4f;      ///< Stall speeds above recovery over which the sink builds.
constexpr float IdleSink = 15;        ///< m/s at idle, at the slowest.
constexpr float AirBrakeLiftLoss = 3; ///< m/s² at full air brake, below full-lift speed.
constexpr float FlyingAngularDrag = 1;

// Wind.

constexpr float ShelteredBelow = 10;   ///< m above the ground or the sea.
constexpr float ShelteredWind = 10.0f; ///< Divides the wind down there.

// The stall: the nose drops, then the aircraft spins.

constexpr float StallDrag = 0.05f;
constexpr float StallAngularDrag = 2;
constexpr float StallFilterFactor = 0.02f;
constexpr float NoseDropSeconds = 3; ///< rad/s² grow by 1 each second until then.
constexpr float SpinSeconds = 6;
constexpr float SpinGrowth = 0.5f; ///< rad/s² gained each second.

// Carrier approach: the hook goes down by itself on the carrier's approach aid.

constexpr float HookArmDistance = 6000; ///< m
constexpr float HookArmHeading = 50;    ///< Degrees off the approach's heading.

/// The share of a gust that pushes the aircraft, in metres, behind a tanker.
constexpr float RefuelGustShare = 0.125f;

} // namespace

void Aircraft::UpdateVolo(float dt) {
    ArmHookNearCarrier();
    const float pace = std::max(0.0f, (Velocita - StallSpeed) / (StableFlight - StallSpeed));
    steering.LowPassFilterFactorTarget =
        Clamp(MaxResponsiveness * Square(Square(pace)), SlowResponsiveness, MaxResponsiveness);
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
    const bool near = Distance(Object().Position(), goCarrier->Position()) < HookArmDistance;
    const bool inbound =
        std::abs(DeltaAngle(navigation->NavigationState.Heading, Object().EulerAngles().y)) < HookArmHeading;
    if (near && inbound) SetHookEnabled(true);
}

float Aircraft::ThrustFactor() const {
    return Altitude < AltTang ? SeaLevelThrust + ClimbThrust * Altitude / AltTang
                              : 1 - (Altitude - AltTang) / ThrustFadeHeight;
}

float Aircraft::Thrust() const {
    return JATOPower + Potenza * ThrustFactor() * MaxPower;
}

/// The sine of the angle between the nose and the path.
float Aircraft::Slip() const {
    return Length(Cross(Object().Forward(), Normalized(Body().Velocity)));
}

float Aircraft::DragAt(float speed) const {
    const float gear = LandingGearState == eGearState::DOWN ? GearDrag : 0;
    const float rudder = std::abs(InputManager::ActiveInputManager->Rudder);
    return AirDrag(CoefficienteAerodinamica + CoefficienteAirbrake * AirBrake + gear + rudder + SlipDrag * Slip(),
                   speed);
}

float Aircraft::AirDrag(float coefficient, float speed) const {
    return speed > CreepSpeed ? coefficient * Square(speed) + InducedDrag * Body().Mass / speed : 0;
}

/// A slow aircraft sinks the more, the steeper its attitude and the lower its throttle.
void Aircraft::UpdateSink(float dt) {
    if (Velocita >= FullLiftSpeed * StallSpeed) {
        vspeed = Lerp(vspeed, 0, dt / SinkFadeSeconds);
        return;
    }
    const float slowness = 1 - Clamp01((Velocita - RecoverySpeed * StallSpeed) / (SinkBand * StallSpeed));
    vspeed = (1 - Object().Up().y) * Gravity + (1 - Potenza) * IdleSink * Square(slowness);
}

/// Gives the body `velocity`, bent towards the nose by the fraction `pull`.
void Aircraft::AimVelocity(Vec3 velocity, float pull) {
    Body().Velocity = Length(velocity) * Lerp(Normalized(velocity), Object().Forward(), pull);
}

void Aircraft::DriftWithWind(float shelteredBelow, float dt) {
    windCurrent = Lerp(windCurrent, Altitude <= shelteredBelow ? wind / ShelteredWind : wind, dt);
    Object().Move(windCurrent * dt);
}

void Aircraft::Fly(float dt) {
    RigidBody& body = Body();
    body.Drag = Lerp(body.Drag, 0, dt);
    body.AngularDrag = Lerp(body.AngularDrag, FlyingAngularDrag, dt);

    UpdateSink(dt);
    const float liftShare = Velocita / (FullLiftSpeed * StallSpeed);
    Portanza = liftShare < 1 ? Square(liftShare) * Gravity - AirBrakeLiftLoss * AirBrake : Gravity;
    Resistenza = DragAt(Length(body.Velocity));
    Accelerazione = (Thrust() - Resistenza) / body.Mass;

    const Vec3 force = Object().Forward() * Thrust() - Normalized(body.Velocity) * Resistenza;
    const Vec3 lift = AxisY * std::abs(Portanza * Object().Up().y);
    AimVelocity(body.Velocity + (force / body.Mass + lift) * dt, NosePull * steering.LowPassFilterFactorTarget);
    DriftWithWind(ShelteredBelow, dt);
    Object().Move(-AxisY * vspeed * dt);
    EnterStallIfSlow();
}

void Aircraft::EnterStallIfSlow() {
    const bool stalls = Velocita < StallSpeed && Altitude > StallFloor && Time::SinceSceneLoad() > SettlingSeconds;
    if (!stalls && Velocita >= FallingSpeed) return;
    Body().Drag = StallDrag;
    stalloTime = 0;
    Stallo = true;
    if (stalls && !goAudioAlarm->IsPlaying()) goAudioAlarm->Play();
}

void Aircraft::Fall(float dt) {
    RigidBody& body = Body();
    body.Drag = Lerp(body.Drag, StallDrag, dt);
    body.AngularDrag = Lerp(body.AngularDrag, StallAngularDrag, dt);

    Velocita = std::max(0.0f, Dot(body.Velocity, Object().Forward()));
    if (Velocita > RecoverySpeed * StallSpeed) {
        SmoothIn();
        ClearStall();
        return;
    }

    stalloTime += dt;
    steering.LowPassFilterFactor = StallFilterFactor;
    if (stalloTime < NoseDropSeconds) body.AccelerateAngular(AxisX * stalloTime);
    if (stalloTime < SpinSeconds) body.AccelerateAngularLocal(AxisZ * SpinGrowth * stalloTime);
    Accelerazione = Thrust() / body.Mass;
    body.AccelerateLocal(AxisZ * Accelerazione);
    AimVelocity(body.Velocity, StallNosePull * steering.LowPassFilterFactorTarget);
    Portanza = 0;
}

void Aircraft::SetAutoPilot(bool enabled) {
    if (enabled && (Stato != eAereoState::INVOLO || Stallo || Vertical)) return;
    AutoPilot = enabled;
    Body().UseGravity = !enabled;
}

void Aircraft::UpdateAutoPilot(float dt) {
    const float margin = (Velocita - StallSpeed) / (AutoPilotMarginBand * StallSpeed);
    steering.LowPassFilterFactorTarget =
        margin < 0 ? 0 : Clamp(MaxResponsiveness * Square(margin), AutoPilotResponsiveness, MaxResponsiveness);

    const Vec3 angles = Object().EulerAngles();
    Object().SetEulerAngles({LerpAngle(angles.x, 0, dt), angles.y, LerpAngle(angles.z, 0, dt)});

    UpdateSink(dt);
    Resistenza = DragAt(Velocita);
    Accelerazione = (Thrust() - Resistenza) / Body().Mass;
    AimVelocity(Body().Velocity + Object().Forward() * Accelerazione * dt,
                NosePull * steering.LowPassFilterFactorTarget);
    Object().Move(-AxisY * vspeed * dt);

    if (Velocita > FallingSpeed && Velocita < StallSpeed && Altitude > StallFloor) {
        SetAutoPilot(false);
        AutoPilotStalled.Raise();
    }
}

void Aircraft::UpdateRefueling(float dt) {
    ShowVapourTrails(false);
    Object().MoveLocal({RefuelGustShare * gusts.deltaX, RefuelGustShare * gusts.deltaY, Velocita * dt});
}

} // namespace torvane
