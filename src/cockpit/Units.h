#pragma once

#include "game/maths/Units.h"

#include <cmath>
#include <cstdint>

namespace torvane {

/// What the instruments show, from what the flight model holds. A whole reading of the flight is truncated, never
/// rounded, as a needle that has not reached a figure does not read it; a mark that the pilot is asked to hold is
/// rounded, so that a figure stored a hair under a round one reads that round one.
namespace Units {

constexpr float Feet(float metres) {
    return metres / Foot;
}
constexpr float Knots(float metresPerSecond) {
    return metresPerSecond / Knot;
}
constexpr float FeetPerMinute(float metresPerSecond) {
    return Feet(metresPerSecond) * 60;
}
constexpr float NauticalMiles(float metres) {
    return metres / NauticalMile;
}
constexpr int64_t Whole(float value) {
    return static_cast<int64_t>(value);
}
inline int64_t Mark(float value) {
    return std::llround(value);
}

} // namespace Units

} // namespace torvane
