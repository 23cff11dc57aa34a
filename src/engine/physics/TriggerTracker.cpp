/*
 * Finds pairs of colliders that overlap, or that passed through each other during the step, and
 * tells the behaviours on both sides. Detect searches around each collider that is listened to and
 * fills `touching`, keeping the previous set; Report compares the two sets to choose between exit,
 * stay and enter. Detect must therefore run once before each Report, while the proxies still have
 * their previous poses.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/physics/RigidBody.h"

#include <LinearMath/btAabbUtil2.h>

namespace torvane {

namespace {

/// Relative motion shorter than this, in metres, cannot skip over anything.
constexpr btScalar ShortestSweep = 0.05;

using Hook = void (Behaviour::*)(Collider&);

struct Box {
    btVector3 Min, Max;

    Box(const btCollisionShape& shape, const btTransform& pose) { shape.getAabb(pose, Min, Max); }
    Box& Include(const Box& other) {
        Min.setMin(other.Min);
        Max.setMax(other.Max);
        return *this;
    }
    bool Meets(const Box& other) const { return TestAabbAgainstAabb2(Min, Max, other.Min, other.Max); }
};

bool IsListenedTo(const ColliderProxy& proxy) {
    // A collider counts as heard when either its own object or that of its body listens, the same
    // two that Tell calls.
    return proxy.Owner.Object().HearsTriggers() || (proxy.Body && proxy.Body->Object().HearsTriggers());
}

bool MayReport(const ColliderProxy& a, const ColliderProxy& b) {
    const auto meets = [](const Collider& own, const Collider& other) {
        return !own.MeetsTriggersOnly || other.IsTrigger;
    };
    // Colliders of one body do not report each other, and neither do two without a body, whose
    // null handles compare equal. One of the pair must be convex, since Crossed can sweep only a
    // convex shape.
    return (a.Owner.IsTrigger || b.Owner.IsTrigger) && a.Body.Get() != b.Body.Get() && (a.IsConvex() || b.IsConvex()) &&
           meets(a.Owner, b.Owner) && meets(b.Owner, a.Owner);
}

bool Overlap(ColliderProxy& a, ColliderProxy& b, btCollisionWorld& world) {
    struct Result : btCollisionWorld::ContactResultCallback {
        bool Touching = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*colObj0Wrap*/,
                                 int /*partId0*/, int /*index0*/, const btCollisionObjectWrapper* /*colObj1Wrap*/,
                                 int /*partId1*/, int /*index1*/) override {
            // Bullet also gives points for shapes that are close but still apart, with a positive
            // distance; those do not count.
            Touching |= point.getDistance() <= 0;
            return 0;
        }
    } result;
    // The cheap box test spares most distant pairs the exact one.
    if (Box(a.Shape(), a.Pose()).Meets({b.Shape(), b.Pose()})) world.contactPairTest(&a.Volume, &b.Volume, result);
    return result.Touching;
}

/// Whether the convex one passed through the target during the step, as seen from the target.
bool Crossed(ColliderProxy& convex, ColliderProxy& target) {
    // Takes the convex one's old pose relative to the target and places it on the target's present
    // pose, which leaves only relative motion. If the target went from 3 to 5 and the convex one
    // from 0 to 2, the sweep starts at 5 + (0 - 3) = 2 and ends at 2, so nothing was crossed.
    const btTransform from = target.Pose() * target.PreviousPose().inverseTimes(convex.PreviousPose());
    const btTransform& to = convex.Pose();
    if (from.getOrigin().distance(to.getOrigin()) < ShortestSweep) return false;
    // The box around both ends of the sweep must reach the target before the costlier cast is
    // worth making.
    if (!Box(convex.Shape(), from).Include({convex.Shape(), to}).Meets({target.Shape(), target.Pose()})) return false;

    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(&convex.Shape()), from, to, &target.Volume,
                                        &target.Shape(), target.Pose(), result, 0);
    return result.hasHit();
}

void Tell(Collider& own, Collider& other, Hook hook) {
    const RigidBody* body = own.Body();
    // Null when the body sits on the collider's own object, so that its behaviours are not told
    // twice.
    SceneObject* const bodyObject = body && &body->Object() != &own.Object() ? &body->Object() : nullptr;
    for (SceneObject* object : {&own.Object(), bodyObject}) {
        if (!object || !object->HearsTriggers() || !object->IsActive()) continue;
        for (Behaviour* behaviour : object->GetAll<Behaviour>()) (behaviour->*hook)(other);
    }
}

void TellBoth(Collider* first, Collider* second, Hook hook) {
    // The handles give null for a collider that is gone, and one that is disabled is left out as
    // well.
    if (!first || !second || !first->IsRunning() || !second->IsRunning()) return;
    Tell(*first, *second, hook);
    Tell(*second, *first, hook);
}

} // namespace

void TriggerTracker::Detect(const std::vector<std::unique_ptr<ColliderProxy>>& colliders, btCollisionWorld& world) {
    struct Neighbours : btBroadphaseAabbCallback {
        std::vector<ColliderProxy*> Found;
        bool process(const btBroadphaseProxy* entry) override {
            if (ColliderProxy* proxy = ColliderProxy::Of(entry)) Found.push_back(proxy);
            return true;
        }
    } neighbours;

    btScalar longestMove2 = 0;
    for (const auto& proxy : colliders)
        longestMove2 = std::max(longestMove2, proxy->Pose().getOrigin().distance2(proxy->PreviousPose().getOrigin()));
    // Two colliders may each have made the longest move in opposite directions, so the search
    // reaches twice as far: with moves of 3 m, a pair now 6 m apart may have met on the way.
    const btVector3 reach = btVector3(2, 2, 2) * std::sqrt(longestMove2);

    // Moves the last result aside and leaves `touching` empty for Examine to fill.
    touchingBefore = std::exchange(touching, {});
    for (const auto& listener : colliders) {
        if (!IsListenedTo(*listener)) continue;
        const Box box(listener->Shape(), listener->Pose());
        neighbours.Found.clear();
        // The search also finds the listener itself, which MayReport turns down as being of the
        // same body.
        world.getBroadphase()->aabbTest(box.Min - reach, box.Max + reach, neighbours);
        for (ColliderProxy* other : neighbours.Found) Examine(*listener, *other, world);
    }
}

void TriggerTracker::Examine(ColliderProxy& listener, ColliderProxy& other, btCollisionWorld& world) {
    // Sorting the ids gives a pair the same key from either side. When both are listened to, the
    // one with the lower id examines it: of 3 and 7, only the search from 3 goes on.
    const Key key = std::minmax({listener.Owner.Id(), other.Owner.Id()});
    const bool leftToTheOther = IsListenedTo(other) && other.Owner.Id() == key.first;
    if (leftToTheOther || !MayReport(listener, other)) return;

    // A pair that touched in the last step is parting, and its sweep would only find where it came from.
    const auto swept = [&] { return listener.IsConvex() ? Crossed(listener, other) : Crossed(other, listener); };
    if (Overlap(listener, other, world) || (!touchingBefore.contains(key) && swept()))
        touching[key] = {&listener.Owner, &other.Owner};
}

void TriggerTracker::Report() {
    // Exits come before stays and enters. Behaviours may remove colliders meanwhile, as the maps
    // hold handles and are changed only by Detect.
    for (const auto& [key, pair] : touchingBefore)
        if (!touching.contains(key)) TellBoth(pair.first, pair.second, &Behaviour::OnTriggerExit);
    for (const auto& [key, pair] : touching)
        TellBoth(pair.first, pair.second,
                 touchingBefore.contains(key) ? &Behaviour::OnTriggerStay : &Behaviour::OnTriggerEnter);
}

} // namespace torvane
