#include "map/PinFixedGroup.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace torvane {

namespace {

/// Kilometres: taps closer than this to one another are on one spot.
constexpr float SmallestGroup = 5;

} // namespace

std::shared_ptr<MapPin> PinFixedGroup::nearAt(const KW_Coordinate& c, float minDistance) {
    const float group = std::max(minDistance * 0.8f, SmallestGroup);
    if ((c - lastPoint) > group || group != lastGroupDistance) cicles = -1;
    lastPoint = c;
    lastGroupDistance = group;

    // Until a pin lies within the group distance, each nearer pin replaces the last; from then on, every pin within it
    // joins the hits.
    std::vector<MapPinSearch> hits;
    float limit = minDistance;
    for (const auto& pin : lists) {
        const float d = c - *pin;
        if (d > limit) continue;
        Log::Info("Enter: dist:{} near:{} id:{} groupDist:{}", d, limit, pin->Id, group);
        if (group < limit) hits.clear();
        hits.push_back({pin, d});
        limit = std::max(d, group);
    }
    ++cicles;
    if (hits.empty()) return nullptr;
    std::ranges::stable_sort(hits, {}, &MapPinSearch::distance);
    Log::Info("Founded:{}", hits.size());
    return hits[static_cast<std::size_t>(cicles) % hits.size()].pin;
}

} // namespace torvane
