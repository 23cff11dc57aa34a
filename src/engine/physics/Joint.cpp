/*
 * Joints list themselves with the world while enabled, and its step calls them: a spring pushes
 * its body before the motion, a fixed joint rewrites the pose after it. Both record their
 * attachment in the connected object's space in OnCreate, so that object must exist by then.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace torvane {

void Joint::OnEnable() {
    PhysicsWorld::Instance().Joints.push_back(this);
}
void Joint::OnDisable() {
    std::erase(PhysicsWorld::Instance().Joints, this);
}

void SpringJoint::OnCreate() {
    ConnectedAnchor = Connected->Object().InverseTransformPoint(Object().TransformPoint(Anchor));
}

void SpringJoint::BeforeMotion(RigidBody& body, float dt) {
    const Vec3 point = Object().TransformPoint(Anchor);
    const Vec3 rope = Connected->Object().TransformPoint(ConnectedAnchor) - point;
    const float stretch = std::max(Length(rope) - MaxDistance, 0.0f);
    // The rate is measured, so it holds whether or not the body rides on what it is tied to.
    const float rate = (stretch - std::exchange(lastStretch, stretch)) / dt;
    // Comes after the rate, so that a slack rope still resets lastStretch.
    if (stretch == 0) return;

    const Vec3 direction = Normalized(rope);
    const float pull = std::max(Spring * stretch + Damper * rate, 0.0f);
    // Allows for the body giving way within the step, which tames stiff springs: Spring 10000,
    // Damper 0, dt 0.02 and 1 kg give 1 + 200 * 0.02 / 1 = 5, a fifth of the raw impulse.
    const float steadiness = 1 + (Damper + Spring * dt) * dt / body.EffectiveMass(direction, point);
    body.ApplyImpulse(direction * (pull * dt / steadiness), point);
}

void FixedJoint::OnCreate() {
    heldPosition = Connected->Object().InverseTransformPoint(Object().Position());
    heldRotation = Inverse(Connected->Object().Rotation()) * Object().Rotation();
}

void FixedJoint::AfterMotion(RigidBody& body) {
    const SceneObject& mount = Connected->Object();
    Object().SetPosition(mount.TransformPoint(heldPosition));
    Object().SetRotation(mount.Rotation() * heldRotation);
    body.Sleep();
    // A body below the mount stays at zero, since its velocity is relative to the mount's.
    if (!Object().IsWithin(mount)) body.Velocity = Connected->Velocity;
}

} // namespace torvane
