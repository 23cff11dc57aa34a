/*
 * Holds a body's velocities and the arithmetic of pushing it. Accelerations and velocity changes
 * gather in pending fields until the world calls IntegrateForces, while ApplyImpulse, used by
 * joints and wheels, acts at once. The body is listed with the world while enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace torvane {

void RigidBody::Accelerate(Vec3 acceleration) {
    AddVelocity(acceleration * Time::Step);
}
void RigidBody::AccelerateLocal(Vec3 acceleration) {
    AddVelocityLocal(acceleration * Time::Step);
}
void RigidBody::AddVelocity(Vec3 change) {
    pendingVelocity += change;
}
void RigidBody::AddVelocityLocal(Vec3 change) {
    // The axes are those at the time of the call; turning the object before the step does not turn
    // the change.
    AddVelocity(Object().TransformDirection(change));
}
void RigidBody::AccelerateAngular(Vec3 acceleration) {
    AddAngularVelocity(acceleration * Time::Step);
}
void RigidBody::AccelerateAngularLocal(Vec3 acceleration) {
    AddAngularVelocityLocal(acceleration * Time::Step);
}
void RigidBody::AddAngularVelocity(Vec3 change) {
    pendingAngularVelocity += change;
}
void RigidBody::AddAngularVelocityLocal(Vec3 change) {
    AddAngularVelocity(Object().TransformDirection(change));
}

void RigidBody::Sleep() {
    Velocity = AngularVelocity = pendingVelocity = pendingAngularVelocity = {};
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return Object().Position() + Object().TransformDirection(CenterOfMass);
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
    return Velocity + Cross(AngularVelocity, worldPoint - WorldCenterOfMass());
}

void RigidBody::ApplyImpulse(Vec3 impulse, Vec3 worldPoint) {
    Velocity += impulse / Mass;
    AngularVelocity += TurnFrom(Cross(worldPoint - WorldCenterOfMass(), impulse));
}

float RigidBody::EffectiveMass(Vec3 direction, Vec3 worldPoint) const {
    const Vec3 leverage = Cross(worldPoint - WorldCenterOfMass(), direction);
    // Adds the ease of shifting to the ease of turning. For 1 kg with a unit InertiaBox, a push
    // through the centre meets 1 kg, and one with 1 m of leverage meets 1 / (1 + 6), about 0.14
    // kg.
    return 1 / (1 / Mass + Dot(leverage, TurnFrom(leverage)));
}

Vec3 RigidBody::Inertia() const {
    const Vec3 squares = InertiaBox * InertiaBox;
    // For 12 kg and a box of 1 by 2 by 3 m this gives 13, 10 and 5 kg m2.
    return Mass / 12 * Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y);
}

Vec3 RigidBody::TurnFrom(Vec3 angularImpulse) const {
    // Inertia is given per body axis, so the impulse is divided in those axes and then turned
    // back.
    return Object().TransformDirection(Object().InverseTransformDirection(angularImpulse) / Inertia());
}

void RigidBody::IntegrateForces(float dt) {
    // Sleeping also drops pending changes, so they do not burst out when the body stops being
    // kinematic.
    if (IsKinematic) return Sleep();
    if (UseGravity) Velocity += Physics::Gravity * dt;
    // Pending changes are taken out as they are used, so each counts once. The clamp makes strong
    // drag stop the body instead of reversing it: Drag 60 at dt 0.02 gives -0.2, taken as 0.
    Velocity = (Velocity + std::exchange(pendingVelocity, {})) * Clamp01(1 - Drag * dt);
    AngularVelocity = (AngularVelocity + std::exchange(pendingAngularVelocity, {})) * Clamp01(1 - AngularDrag * dt);
    AngularVelocity = ClampLength(AngularVelocity, MaxAngularSpeed);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}
void RigidBody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

} // namespace torvane
