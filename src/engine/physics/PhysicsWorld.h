#pragma once

#include "engine/physics/BodyProxy.h"
#include "engine/physics/Joint.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/WheelCollider.h"

namespace torvane {

/// Everything physical that is running, and the step that moves it. Bullet finds overlaps, casts rays and resolves
/// solid contacts; forces, wheels and joints are worked out here, on the bodies' own fields.
class PhysicsWorld {
public:
    struct Hit : RayHit {
        const ColliderProxy* Proxy;
    };

    static PhysicsWorld& Instance();
    PhysicsWorld();

    std::vector<WheelCollider*> Wheels; ///< Each is listed for just as long as it runs.
    std::vector<Joint*> Joints;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Catches up with the poses that code has written.
    void ReadPoses();
    /// Against the poses last read, and through the colliders of `ignored`.
    std::optional<Hit> Cast(const Ray& ray, float maxDistance, LayerMask layers, const RigidBody* ignored = nullptr);
    void Step(float dt);

private:
    RigidBody* BodyAbove(const SceneObject& start) const;
    void Enter(ColliderProxy& proxy);
    void Leave(ColliderProxy& proxy);
    void ApplyForces(RigidBody& body, float dt);
    void MoveBodies(float dt);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    bool bodiesChanged = false;
    TriggerTracker triggers;
};

} // namespace torvane
