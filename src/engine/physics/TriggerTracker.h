#pragma once

#include "engine/physics/ColliderProxy.h"

#include <map>

namespace torvane {

/// Finds which triggers overlap what, and tells the behaviours concerned. Only colliders that someone listens to are
/// looked at. Pairs are reported in the order in which their colliders were made.
class TriggerTracker {
public:
    /// Looks at the poses as they stand and at the way they came since the last step.
    void Detect(const std::vector<std::unique_ptr<ColliderProxy>>& colliders, btCollisionWorld& world);
    /// A pair of which one has stopped running just ends, with no exit.
    void Report();

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Pairs = std::map<Key, std::pair<Handle<Collider>, Handle<Collider>>>;

    void Examine(ColliderProxy& listener, ColliderProxy& other, btCollisionWorld& world);

    Pairs touching, touchingBefore;
};

} // namespace torvane
