#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"

namespace torvane {

/// A running rigid body during a step. The body's own fields hold its state; Bullet is lent that state for as long as
/// the body has something solid to collide with.
class BodyProxy {
public:
    /// Collision groups. Free bodies meet obstacles and one another; everything else is there only to be found.
    enum Group { Findable = 1, Obstacle = 2, FreeBody = 4 };

    BodyProxy(RigidBody& owner, btDynamicsWorld& world);
    ~BodyProxy();

    RigidBody& Owner; ///< A body takes its proxy away when it stops running.

    /// Hands the body to Bullet with these solids, or takes it out when there are none.
    void Lend(const std::vector<ColliderProxy*>& solids, Vec3 inertia);
    bool Holds(const ColliderProxy& solid) const { return std::ranges::count(lentSolids, &solid) > 0; }
    /// Takes it out, as must be done before one of its solids is destroyed.
    void Withdraw();
    /// After Bullet's step: works out where the body has got to, and takes back its velocities.
    void Collect(float dt);
    /// The way that the centre of mass took in this step, if the body is solid and fast enough to pass through things.
    std::optional<Ray> FastTravel() const;
    void StopAt(const RayHit& hit);
    void WritePose() const;

private:
    btDynamicsWorld& world;
    std::vector<ColliderProxy*> lentSolids;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> lent;
    btTransform start, end; ///< Of the centre of mass.
    /// The velocity of the ship that it rides. Bullet sees that added, so that the deck feels still.
    btVector3 carried{0, 0, 0};
};

} // namespace torvane
