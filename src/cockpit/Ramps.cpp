#include "cockpit/Ramps.h"

#include <algorithm>

namespace torvane {

namespace {

/// Blends the two stops around `x` with `blend`, holding the first and the last beyond the ends, and the first for NaN.
template <class Stops, class Key, class Blend>
auto Along(const Stops& stops, float x, Key key, Blend blend) {
    if (!(x > key(stops.front()))) return blend(stops.front(), stops.front(), 0.0f);
    if (x >= key(stops.back())) return blend(stops.back(), stops.back(), 0.0f);
    const auto next = std::find_if(stops.begin(), stops.end(), [&](const auto& stop) { return key(stop) > x; });
    const auto& before = *std::prev(next);
    return blend(before, *next, InverseLerp(key(before), key(*next), x));
}

} // namespace

float Curve::Evaluate(float x) const {
    return Along(
        Keys, x, [](Vec2 key) { return key.x; },
        [](Vec2 from, Vec2 to, float weight) { return Lerp(from.y, to.y, weight); });
}

Color Gradient::Evaluate(float t) const {
    using Stop = std::pair<float, Color>;
    return Along(
        Stops, t, [](const Stop& stop) { return stop.first; },
        [](const Stop& from, const Stop& to, float weight) { return Lerp(from.second, to.second, weight); });
}

} // namespace torvane
