#pragma once

#include "engine/physics/RigidBody.h"

namespace torvane {

/// Ties the rigid body of its object to another one. Only its own body is acted on; it lets go when the other is gone.
class Joint : public Component {
public:
    explicit Joint(RigidBody& connected) : Connected(&connected) {}

    Handle<RigidBody> Connected;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    virtual void BeforeMotion(RigidBody& /*body*/, float /*dt*/) {}
    virtual void AfterMotion(RigidBody& /*body*/) {}
};

/// A rope: slack up to `MaxDistance` between its anchors, and a damped spring beyond.
class SpringJoint : public Joint {
public:
    /// Both anchors start at the same place in the world.
    SpringJoint(RigidBody& connected, Vec3 anchor) : Joint(connected), Anchor(anchor) {}

    Vec3 Anchor;          ///< In this object's space.
    Vec3 ConnectedAnchor; ///< In the connected object's space.
    float Spring = 10;    ///< N/m
    float Damper = 0;     ///< N s/m
    float MaxDistance = 0;

    void OnCreate() override;

private:
    void BeforeMotion(RigidBody& body, float dt) override;
    float lastStretch = 0;
};

/// Holds the body in the pose that it had on the other when the joint was made.
class FixedJoint : public Joint {
public:
    using Joint::Joint;
    void OnCreate() override;

private:
    void AfterMotion(RigidBody& body) override;
    Vec3 heldPosition;
    Quat heldRotation;
};

} // namespace torvane
