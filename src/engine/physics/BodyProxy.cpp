/*
 * Carries a rigid body's state into Bullet and back around each step. `Lend` records the start and
 * hands over pose, mass and velocities; `Collect` finds the end and takes the velocities back.
 * `StopAt` can then shorten a way that `FastTravel` reported, and `WritePose` gives the end to the
 * scene object. That order matters, because the calls share `start`, `end` and `carried`.
 */
#include "engine/physics/BodyProxy.h"

#include <LinearMath/btTransformUtil.h>

namespace torvane {

namespace {

/// Metres in a step: a solid that goes farther could skip a thin surface.
constexpr float FastStep = 1;
constexpr float ImpactClearance = 0.5f;

// Takes the nearest unstoppable body above the rider; other bodies on the way up are passed over.
btVector3 VelocityOfMount(const RigidBody& rider) {
    for (const SceneObject* object = rider.Object().Parent(); object; object = object->Parent())
        if (const RigidBody* mount = object->Get<RigidBody>(); mount && mount->IsUnstoppable)
            return ToBullet(mount->Velocity);
    return {0, 0, 0};
}

} // namespace

BodyProxy::BodyProxy(RigidBody& owner, btDynamicsWorld& world) : Owner(owner), world(world) {}

BodyProxy::~BodyProxy() {
    Withdraw();
}

void BodyProxy::Withdraw() {
    // The world lets go of the body before it is destroyed, and the body goes before the shape
    // that it points to.
    if (lent) world.removeRigidBody(lent.get());
    lent.reset();
    shape.reset();
    lentSolids.clear();
}

void BodyProxy::Lend(const std::vector<ColliderProxy*>& solids, Vec3 inertia) {
    const btTransform pose(ToBullet(Owner.Object().Rotation()), ToBullet(Owner.Object().Position()));
    // Bullet takes a body's origin for its centre of mass. This is set even with no solids, since
    // `Collect` then integrates from it.
    start = btTransform(pose.getBasis(), pose * ToBullet(Owner.CenterOfMass));
    // Order counts too: children of the compound are matched to solids by index.
    if (solids != lentSolids) Withdraw();
    if (solids.empty()) return;

    if (!shape) shape = std::make_unique<btCompoundShape>(false);
    for (int i = 0; i < std::ssize(solids); ++i) {
        const btTransform within = start.inverseTimes(solids[i]->Pose());
        // The compound's bounds are worked out once, with the last child.
        if (lent) shape->updateChildTransform(i, within, i + 1 == std::ssize(solids));
        else shape->addChildShape(within, &solids[i]->Shape());
    }
    if (!lent) {
        lentSolids = solids;
        lent = std::make_unique<btRigidBody>(Owner.Mass, nullptr, shape.get());
        lent->setFlags(BT_DISABLE_WORLD_GRAVITY);
        lent->setFriction(solids.front()->Volume.getFriction());
        lent->setActivationState(DISABLE_DEACTIVATION);
        lent->setWorldTransform(start);
        world.addRigidBody(lent.get(), FreeBody, FreeBody | Obstacle);
    }

    carried = VelocityOfMount(Owner);
    lent->setMassProps(Owner.Mass, ToBullet(inertia));
    lent->setCenterOfMassTransform(start);
    lent->setLinearVelocity(ToBullet(Owner.Velocity) + carried);
    lent->setAngularVelocity(ToBullet(Owner.AngularVelocity));
}

void BodyProxy::Collect(float dt) {
    if (!lent) {
        btTransformUtil::integrateTransform(start, ToBullet(Owner.Velocity), ToBullet(Owner.AngularVelocity), dt, end);
        return;
    }
    end = lent->getWorldTransform();
    // Takes off the way that the mount's velocity added: at 20 m/s and a step of 0.02 s, 0.4 m.
    end.getOrigin() -= carried * dt;
    Owner.Velocity = FromBullet(lent->getLinearVelocity() - carried);
    Owner.AngularVelocity = FromBullet(lent->getAngularVelocity());
}

std::optional<Ray> BodyProxy::FastTravel() const {
    const Ray travel{FromBullet(start.getOrigin()), FromBullet(end.getOrigin() - start.getOrigin())};
    if (!lent || Length(travel.Direction) < FastStep) return {};
    return travel;
}

void BodyProxy::StopAt(const RayHit& hit) {
    end.setOrigin(ToBullet(hit.Point + hit.Normal * ImpactClearance));
    // Only the part along the normal goes: (3, -4, 0) against a floor's (0, 1, 0) leaves (3, 0,
    // 0).
    Owner.Velocity -= Project(Owner.Velocity, hit.Normal);
}

void BodyProxy::WritePose() const {
    // Undoes the offset that `Lend` added, from the centre of mass back to the object's origin.
    Owner.Object().SetPosition(FromBullet(end * ToBullet(-Owner.CenterOfMass)));
    Owner.Object().SetRotation(FromBullet(end.getRotation()));
}

} // namespace torvane
