#include "engine/physics/WheelSolver.h"

#include "engine/physics/PhysicsWorld.h"

namespace torvane {

namespace {

constexpr int Iterations = 8;
/// The share of an error in position that one step takes back.
constexpr float Correction = 0.2f;
/// The slip angle, in radians, at which a rolling tyre gives all its sideways grip.
constexpr float PeakSlip = 0.14f;
/// Below this speed, in m/s, a tyre takes hold of its spot.
constexpr float HoldingSpeed = 0.3f;
/// Beyond this, in metres, the body was moved by other means and the anchor is let go.
constexpr float LongestDrift = 0.5f;
/// Sideways grip acts this far up towards the centre of mass, so that a hard turn skids before it capsizes.
constexpr float RollCentre = 0.8f;
/// The ray starts this far above the wheel, in metres, so that a wheel shrunk to nothing still skids on its hanger.
constexpr float Headroom = 0.5f;

/// What a torque on the wheel gives the ground in one step, in N s.
float ImpulseOf(float torque, const WheelCollider& wheel, float dt) {
    return wheel.Radius > 0 ? torque / wheel.Radius * dt : 0;
}

bool Rides(const RigidBody& body, const Collider& ground) {
    const RigidBody* mount = ground.Body();
    return mount && body.Object().IsWithin(mount->Object());
}

} // namespace

WheelSolver::WheelSolver(RigidBody& body, std::span<WheelCollider* const> wheels, PhysicsWorld& world) : body(body) {
    for (WheelCollider* wheel : wheels) {
        const SceneObject& hanger = wheel->Object();
        auto found = world.Cast({hanger.Position() + hanger.Up() * Headroom, -hanger.Up()},
                                Headroom + wheel->SuspensionDistance + wheel->Radius, AllLayers, &body);
        if (found) found->Distance -= Headroom;
        const bool sameGround = found && wheel->hit && wheel->hit->Surface == found->Surface;
        if (!sameGround || !body.IsFree()) wheel->anchor.reset();
        wheel->hit = found;
        if (found && body.IsFree())
            contacts.push_back(
                MakeContact(*wheel, Rides(body, *found->Surface) ? Vec3() : found->Proxy->VelocityAt(found->Point)));
    }
}

WheelSolver::Contact WheelSolver::MakeContact(WheelCollider& wheel, Vec3 groundVelocity) const {
    const RayHit& hit = *wheel.hit;
    const Vec3 heading = wheel.Object().Rotation() * Vec3(SinDeg(wheel.SteerAngle), 0, CosDeg(wheel.SteerAngle));
    const Vec3 rolling = Normalized(heading - Project(heading, hit.Normal));
    const Vec3 raised = hit.Point + Project(body.WorldCenterOfMass() - hit.Point, hit.Normal) * RollCentre;
    const auto row = [&](Vec3 direction, Vec3 point) {
        return Row{direction, point, body.EffectiveMass(direction, point), Dot(groundVelocity, direction)};
    };

    const Vec3 drift = wheel.anchor ? hit.Point - hit.Surface->Object().TransformPoint(*wheel.anchor) : Vec3();
    const Row upward = row(hit.Normal, hit.Point);
    return {&wheel,
            upward,
            upward,
            row(rolling, hit.Point),
            row(Cross(hit.Normal, rolling), raised),
            Length(drift) < LongestDrift ? drift : Vec3()};
}

void WheelSolver::Solve(float dt) {
    for (const Contact& contact : contacts)
        body.ApplyImpulse(contact.Rolling.Direction * ImpulseOf(contact.Wheel->MotorTorque, *contact.Wheel, dt),
                          contact.Rolling.Point);
    for (int iteration = 0; iteration < Iterations; ++iteration) {
        for (Contact& contact : contacts) SolveSuspension(contact, dt);
        for (Contact& contact : contacts) SolveTyre(contact, dt);
    }
    for (const Contact& contact : contacts) KeepAnchor(contact);
}

float WheelSolver::SpeedAlong(const Row& row) const {
    return Dot(body.VelocityAt(row.Point), row.Direction) - row.GroundSpeed;
}

void WheelSolver::Push(Row& row, float speed, float softness, float least, float most) {
    const float wanted = row.Impulse + (speed - SpeedAlong(row) - softness * row.Impulse) / (1 / row.Mass + softness);
    const float allowed = Clamp(wanted, least, most);
    if (allowed != row.Impulse) body.ApplyImpulse(row.Direction * (allowed - row.Impulse), row.Point);
    row.Impulse = allowed;
    row.AtLimit = allowed != wanted;
}

void WheelSolver::SolveSuspension(Contact& contact, float dt) {
    const WheelCollider& wheel = *contact.Wheel;
    const float travelLeft = wheel.hit->Distance - wheel.Radius;
    const float compression = wheel.SuspensionDistance - travelLeft;

    // Spring and damper as they will act at the end of the step.
    const float resistance = wheel.Damper + wheel.Spring * dt;
    Push(contact.Spring, wheel.Spring * compression / resistance, 1 / (resistance * dt), 0, INFINITY);
    Push(contact.Stop, -travelLeft * (travelLeft < 0 ? Correction : 1) / dt, 0, 0, INFINITY);
}

void WheelSolver::SolveTyre(Contact& contact, float dt) {
    const WheelCollider& wheel = *contact.Wheel;
    const float load = contact.Spring.Impulse + contact.Stop.Impulse;
    const float rollingSpeed = std::abs(SpeedAlong(contact.Rolling));
    const auto homeward = [&](const Row& row) { return -Dot(contact.Drift, row.Direction) * Correction / dt; };

    const bool parked = wheel.MotorTorque == 0 && rollingSpeed < HoldingSpeed;
    const float braking =
        std::min(wheel.ForwardGrip * load, parked ? INFINITY : ImpulseOf(wheel.BrakeTorque, wheel, dt));
    Push(contact.Rolling, homeward(contact.Rolling), 0, -braking, braking);

    const float grip = wheel.SidewaysGrip * load;
    Push(contact.Sideways, homeward(contact.Sideways), grip > 0 ? rollingSpeed * PeakSlip / grip : 0, -grip, grip);
}

void WheelSolver::KeepAnchor(const Contact& contact) const {
    WheelCollider& wheel = *contact.Wheel;
    wheel.anchor.reset();
    if (std::abs(SpeedAlong(contact.Rolling)) >= HoldingSpeed) return;

    // The anchor is dragged along in any direction in which the tyre slides or rolls.
    Vec3 place = wheel.hit->Point;
    for (const Row* row : {&contact.Rolling, &contact.Sideways})
        if (!row->AtLimit) place -= Project(contact.Drift, row->Direction);
    wheel.anchor = wheel.hit->Surface->Object().InverseTransformPoint(place);
}

void WheelSolver::FollowBody(WheelCollider& wheel) {
    if (!wheel.hit) return;
    const Ray ray{wheel.Object().Position(), -wheel.Object().Up()};
    const float approach = Dot(ray.Direction, wheel.hit->Normal);
    if (approach > -0.1f) return;
    const float distance = Dot(wheel.hit->Point - ray.Origin, wheel.hit->Normal) / approach;
    wheel.hit->Distance = Clamp(distance, -Headroom, wheel.SuspensionDistance + wheel.Radius);
    wheel.hit->Point = ray.At(wheel.hit->Distance);
}

} // namespace torvane
