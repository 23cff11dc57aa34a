#pragma once

#include "engine/physics/WheelCollider.h"

#include <span>

namespace torvane {

class PhysicsWorld;

/// Carries one body on its wheels for one step. Springs and tyres are solved together, as impulses that are corrected
/// in turn, so no stiffness, load or speed can make them ring.
class WheelSolver {
public:
    WheelSolver(RigidBody& body, std::span<WheelCollider* const> wheels, PhysicsWorld& world);

    void Solve(float dt);
    /// Once the body has moved: carries the wheel's contact along the ground to where it now is.
    static void FollowBody(WheelCollider& wheel);

private:
    /// One direction in which the ground pushes, with the impulse given so far.
    struct Row {
        Vec3 Direction, Point;
        float Mass = 0;
        float GroundSpeed = 0;
        float Impulse = 0;
        bool AtLimit = false;
    };
    struct Contact {
        WheelCollider* Wheel;
        Row Spring, Stop, Rolling, Sideways;
        Vec3 Drift; ///< From the anchor to the tyre.
    };

    Contact MakeContact(WheelCollider& wheel, Vec3 groundVelocity) const;
    float SpeedAlong(const Row& row) const;
    /// Pushes towards a speed, giving way by `softness` (m/s for each N s), with the total impulse kept within bounds.
    void Push(Row& row, float speed, float softness, float least, float most);
    void SolveSuspension(Contact& contact, float dt);
    void SolveTyre(Contact& contact, float dt);
    void KeepAnchor(const Contact& contact) const;

    RigidBody& body;
    std::vector<Contact> contacts;
};

} // namespace torvane
