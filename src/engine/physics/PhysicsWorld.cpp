/*
 * Steps the simulation and answers rays, with a proxy for each collider and body that has been
 * added. A step reads the poses, applies forces, joints and wheels to the bodies' velocities,
 * lends the bodies to Bullet to be moved, writes their poses back, and reads the poses again to
 * find triggers. Cast sees the poses last read, so ReadPoses must run first if objects may have
 * moved.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/WheelSolver.h"

namespace torvane {

namespace {

/// Whether Bullet is to push it about with its body, rather than let it stand in the way.
bool MovesWithFreeBody(const ColliderProxy& proxy) {
    return !proxy.Owner.IsTrigger && proxy.Body && proxy.Body->IsFree() && proxy.IsConvex();
}

int GroupOf(const ColliderProxy& proxy) {
    const bool onFreeBody = proxy.Body && proxy.Body->IsFree();
    // Only a solid collider without a free body is an obstacle. Triggers and the colliders of free
    // bodies are merely findable, because a free body meets obstacles through the shapes lent to
    // it in MoveBodies.
    return proxy.Owner.IsTrigger || onFreeBody ? BodyProxy::Findable : BodyProxy::Obstacle;
}

int DepthOf(const BodyProxy* body) {
    int depth = 0;
    for (const SceneObject* object = body->Owner.Object().Parent(); object; object = object->Parent()) ++depth;
    return depth;
}

/// Tries the ray on each collider whose box the broad phase finds on its way.
struct NearestCrossing : btBroadphaseRayCallback {
    btVector3 From, To;
    LayerMask Layers;
    const RigidBody* Ignored;
    ColliderProxy::Crossing Nearest{1, {0, 0, 0}};
    const ColliderProxy* Found = nullptr;

    NearestCrossing(const btVector3& from, const btVector3& direction, btScalar length, LayerMask layers,
                    const RigidBody* ignored)
        : From(from), To(from + direction * length), Layers(layers), Ignored(ignored) {
        for (int axis = 0; axis < 3; ++axis) {
            // An axis along which the ray does not move gets a huge finite inverse instead of a
            // division by zero.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* entry) override {
        ColliderProxy* proxy = ColliderProxy::Of(entry);
        if (!proxy || proxy->Owner.IsTrigger || !(Layers & MaskOf(proxy->Owner.Object().Layer))) return true;
        if (Ignored && proxy->Body == Ignored) return true;
        // The best fraction so far is the limit for the next cast. The result replaces it without
        // a comparison, so this relies on Cast returning nearer crossings only.
        if (const auto crossing = proxy->Cast(From, To, Nearest.Fraction)) {
            Nearest = *crossing;
            Found = proxy;
        }
        return true;
    }
};

} // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld instance;
    return instance;
}

PhysicsWorld::PhysicsWorld() {
    // RigidBody::IntegrateForces adds gravity to the bodies that use it; a value here would count
    // it twice.
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);
    // Colliders are moved twice a step and again before rays: the broad phase pairs them once, in the step.
    broadphase.m_deferedcollide = true;
}

void PhysicsWorld::Add(Collider& collider) {
    Enter(*colliders.emplace_back(std::make_unique<ColliderProxy>(collider)));
}

// The collider must have been added: the search result is used unchecked. Its volume leaves the
// Bullet world before the proxy that owns it is destroyed.
void PhysicsWorld::Remove(Collider& collider) {
    const auto place = std::ranges::find(colliders, &collider, [](const auto& proxy) { return &proxy->Owner; });
    Leave(**place);
    colliders.erase(place);
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.push_back(std::make_unique<BodyProxy>(body, world));
    // Makes the next ReadPoses look up the body of each collider again, even of those that have
    // not moved.
    bodiesChanged = true;
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase_if(bodies, [&](const auto& proxy) { return &proxy->Owner == &body; });
    bodiesChanged = true;
}

void PhysicsWorld::Enter(ColliderProxy& proxy) {
    proxy.Body = BodyAbove(proxy.Owner.Object());
    const int group = GroupOf(proxy);
    // An obstacle is paired with free bodies only. Mask 0 pairs a findable volume with nothing,
    // yet keeps it in the broad phase for rays and trigger searches.
    world.addRigidBody(&proxy.Volume, group, group == BodyProxy::Obstacle ? BodyProxy::FreeBody : 0);
}

// Bodies that hold the proxy are withdrawn first, since callers may destroy it next. MoveBodies
// lends them again in the next step.
void PhysicsWorld::Leave(ColliderProxy& proxy) {
    for (const auto& body : bodies)
        if (body->Holds(proxy)) body->Withdraw();
    world.removeRigidBody(&proxy.Volume);
}

// Finds the nearest body at or above the object. A disabled body is not in the list, so its
// colliders pass to the next one up, or to none.
RigidBody* PhysicsWorld::BodyAbove(const SceneObject& start) const {
    for (const SceneObject* object = &start; object; object = object->Parent())
        for (const auto& body : bodies)
            if (&body->Owner.Object() == object) return &body->Owner;
    return nullptr;
}

void PhysicsWorld::ReadPoses() {
    for (std::unique_ptr<ColliderProxy>& proxy : colliders) {
        const bool moved = proxy->HasMoved();
        // A change of size needs a new proxy, which takes the place of the old one in the list; a
        // mere move only updates the pose and the box.
        if ((moved || proxy->MayResizeUnmoved()) && proxy->HasChangedSize()) {
            Leave(*proxy);
            proxy = std::make_unique<ColliderProxy>(proxy->Owner);
            Enter(*proxy);
        } else if (moved) {
            proxy->ReadPose();
            world.updateSingleAabb(&proxy->Volume);
        }
        // A new parent counts as a move.
        if (moved || bodiesChanged) proxy->Body = BodyAbove(proxy->Owner.Object());
        // The group is fixed on entry, so a collider must leave and enter again when it becomes a
        // trigger or stops being one, or when its body becomes free or stops being so.
        if (proxy->Volume.getBroadphaseHandle()->m_collisionFilterGroup == GroupOf(*proxy)) continue;
        Leave(*proxy);
        Enter(*proxy);
    }
    bodiesChanged = false;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, LayerMask layers,
                                                    const RigidBody* ignored) {
    // Keeps the end of the ray finite when maxDistance is infinite, since hits are measured as
    // fractions of the length: 0.25 of 8 m is 2 m.
    constexpr float Farthest = 1e6f;
    const Vec3 direction = Normalized(ray.Direction);
    const float length = std::min(maxDistance, Farthest);
    // Written so that a ray that is not a number misses: a NaN fails both comparisons, so the negation stays outside.
    if (!(Length(direction) * length > 0 && Length(ray.Origin) < INFINITY)) // NOLINT(readability-simplify-boolean-expr)
        return {};

    NearestCrossing search(ToBullet(ray.Origin), ToBullet(direction), length, layers, ignored);
    broadphase.rayTest(search.From, search.To, search);
    if (!search.Found) return {};
    const btScalar fraction = search.Nearest.Fraction;
    return Hit{{FromBullet(search.From.lerp(search.To, fraction)), FromBullet(search.Nearest.Normal),
                static_cast<float>(fraction * length), &search.Found->Owner},
               search.Found};
}

void PhysicsWorld::Step(float dt) {
    ReadPoses();
    for (const auto& body : bodies) ApplyForces(body->Owner, dt);
    MoveBodies(dt);
    for (Joint* joint : Joints)
        if (RigidBody* body = BodyAbove(joint->Object()); body && joint->Connected) joint->AfterMotion(*body);
    for (WheelCollider* wheel : Wheels) WheelSolver::FollowBody(*wheel);

    // Triggers must be sought where motion and joints have left the colliders, not where the step
    // began.
    ReadPoses();
    triggers.Detect(colliders, world);
    for (const auto& proxy : colliders) proxy->EndStep();
    // Comes last because it calls behaviours, which may add or remove colliders while no loop here
    // is running over them.
    triggers.Report();
}

void PhysicsWorld::ApplyForces(RigidBody& body, float dt) {
    // Joints and wheels follow the forces, as both work from the velocity that the body has by
    // then.
    body.IntegrateForces(dt);
    for (Joint* joint : Joints)
        if (&joint->Object() == &body.Object() && joint->Connected && body.IsFree()) joint->BeforeMotion(body, dt);

    std::vector<WheelCollider*> own;
    std::ranges::copy_if(Wheels, std::back_inserter(own),
                         [&](const WheelCollider* wheel) { return BodyAbove(wheel->Object()) == &body; });
    // The wheels of a body are solved together, since a push at one changes the speed at the
    // others.
    WheelSolver(body, own, *this).Solve(dt);
}

void PhysicsWorld::MoveBodies(float dt) {
    std::vector<BodyProxy*> moving;
    std::vector<ColliderProxy*> solids;
    for (const auto& body : bodies) {
        if (body->Owner.IsKinematic) {
            body->Withdraw();
            continue;
        }
        solids.clear();
        for (const auto& proxy : colliders)
            if (proxy->Body == &body->Owner && MovesWithFreeBody(*proxy)) solids.push_back(proxy.get());
        // An unstoppable body gets an empty list, because MovesWithFreeBody asks for a free one.
        // It still moves, but has no solid shape to be pushed by.
        body->Lend(solids, body->Owner.Inertia());
        moving.push_back(body.get());
    }

    // With 0 substeps Bullet advances by exactly dt, rather than saving up time for fixed steps of
    // its own.
    world.stepSimulation(dt, 0);

    for (BodyProxy* body : moving) {
        body->Collect(dt);
        // A body that went far in one step may have jumped over something, so its path is cast as
        // a ray through its own colliders.
        if (const std::optional<Ray> travel = body->FastTravel())
            if (const auto hit = Cast(*travel, Length(travel->Direction), AllLayers, &body->Owner)) body->StopAt(*hit);
    }
    // Parents first: a child that is placed afterwards does not inherit their travel.
    std::ranges::stable_sort(moving, {}, DepthOf);
    for (const BodyProxy* body : moving) body->WritePose();
}

} // namespace torvane
