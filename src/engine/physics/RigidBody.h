#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

/// Lets physics move an object. The colliders and wheels on it and below it belong to it, down to the next body.
/// Writing the object's pose moves the body and keeps its velocity.
///
/// As a child, a kinematic body follows its parent fully. Any other follows the parent's scripted motion but not its
/// physical travel, so whoever rides on a moving parent adds that travel and holds a velocity relative to it.
class RigidBody : public Component {
public:
    static constexpr float MaxAngularSpeed = 7; ///< rad/s

    float Mass = 1; ///< kg
    /// Each step multiplies the velocity by 1 - Drag * dt.
    float Drag = 0;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    /// Moved by code alone: it has no velocity of its own and ignores forces.
    bool IsKinematic = false;
    /// Moves by its velocity and the accelerations given to it, but nothing it touches can push it: a ship.
    bool IsUnstoppable = false;
    /// In the object's own axes, unscaled.
    Vec3 CenterOfMass;
    /// The body turns like a solid box of this size, in metres.
    Vec3 InertiaBox{1};

    Vec3 Velocity;        ///< m/s, world axes
    Vec3 AngularVelocity; ///< rad/s, world axes

    /// Accelerations act during the coming step and velocity changes at its start, whatever the mass. The "Local"
    /// forms take the body's own axes; the angular ones take radians.
    void Accelerate(Vec3 acceleration);
    void AccelerateLocal(Vec3 acceleration);
    void AddVelocity(Vec3 change);
    void AddVelocityLocal(Vec3 change);
    void AccelerateAngular(Vec3 acceleration);
    void AccelerateAngularLocal(Vec3 acceleration);
    void AddAngularVelocity(Vec3 change);
    void AddAngularVelocityLocal(Vec3 change);
    /// Clears the velocities and whatever was to act in the coming step.
    void Sleep();

    Vec3 WorldCenterOfMass() const;
    Vec3 VelocityAt(Vec3 worldPoint) const;
    /// Changes the velocities at once, as a push of `impulse` newton-seconds at a point does.
    void ApplyImpulse(Vec3 impulse, Vec3 worldPoint);
    /// The mass, in kg, that a push at a point along a unit direction meets.
    float EffectiveMass(Vec3 direction, Vec3 worldPoint) const;
    /// Neither kinematic nor unstoppable.
    bool IsFree() const { return !IsKinematic && !IsUnstoppable; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vec3 Inertia() const;
    Vec3 TurnFrom(Vec3 angularImpulse) const;
    void IntegrateForces(float dt);

    Vec3 pendingVelocity, pendingAngularVelocity;
};

} // namespace torvane
