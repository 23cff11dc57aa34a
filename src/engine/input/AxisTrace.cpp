/*
 * Keeps a value over time as a list of knots in time order and averages it over a span. RampUntil
 * and JumpTo extend the path at its end, ForgetBefore shortens it at the front, and MeanBetween
 * reads it. The list is never empty, which the calls to front and back rely on.
 */
#include "engine/input/AxisTrace.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace torvane {

void AxisTrace::RampUntil(double until, float goal, float rate) {
    const Knot last = knots.back();
    if (until <= last.Time) return;
    // A level stretch only grows.
    if (last.Value == goal && knots.size() > 1 && knots[knots.size() - 2].Value == goal) {
        // Both last knots are at the goal, so moving the later one changes no slope and a resting
        // axis adds no knots.
        knots.back().Time = until;
        return;
    }
    const double reach = rate > 0 ? std::abs(goal - last.Value) / rate : INFINITY;
    // The goal is reached on the way, so the bend gets its own knot: from 0 at time 10, towards 1
    // at rate 4 until 11, the knots are (10.25, 1) and (11, 1).
    if (last.Time + reach < until) {
        knots.push_back({last.Time + reach, goal});
        knots.push_back({until, goal});
        return;
    }
    knots.push_back({until, MoveTowards(last.Value, goal, static_cast<float>((until - last.Time) * rate))});
}

void AxisTrace::JumpTo(float value) {
    if (value != Last()) knots.push_back({knots.back().Time, value});
}

void AxisTrace::ForgetBefore(double time) {
    if (time <= knots.front().Time) return;
    // The value is read before the knots it depends on are erased.
    const Knot first{std::min(time, knots.back().Time), ValueAt(time)};
    std::erase_if(knots, [first](const Knot& knot) { return knot.Time <= first.Time; });
    knots.insert(knots.begin(), first);
}

float AxisTrace::ValueAt(double time) const {
    // The later side of a jump.
    const auto after = std::ranges::upper_bound(knots, time, {}, &Knot::Time);
    if (after == knots.begin()) return knots.front().Value;
    if (after == knots.end()) return knots.back().Value;
    const Knot& before = *(after - 1);
    // The knot after is strictly later than `time`, so the divisor is above zero.
    return Lerp(before.Value, after->Value, static_cast<float>((time - before.Time) / (after->Time - before.Time)));
}

float AxisTrace::MeanBetween(double from, double to) const {
    from = std::clamp(from, knots.front().Time, knots.back().Time);
    to = std::clamp(to, from, knots.back().Time);
    if (to - from <= 0) return ValueAt(to);
    double area = 0;
    for (size_t i = 1; i < knots.size(); ++i) {
        const double start = std::max(from, knots[i - 1].Time), end = std::min(to, knots[i].Time);
        // This also skips jumps, whose two knots share a time, so `span` below is never zero.
        if (end <= start) continue;
        const double span = knots[i].Time - knots[i - 1].Time;
        const auto at = [&](double time) {
            return Lerp(knots[i - 1].Value, knots[i].Value, static_cast<float>((time - knots[i - 1].Time) / span));
        };
        // The path is straight here, so the mean of both ends is exact.
        area += (at(start) + at(end)) / 2 * (end - start);
    }
    return static_cast<float>(area / (to - from));
}

} // namespace torvane
