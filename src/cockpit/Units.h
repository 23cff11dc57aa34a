#pragma once

#include "game/maths/Units.h"

#include <cstdint>

namespace torvane {

/// What the instruments show, from what the flight model holds. A whole reading is truncated, never rounded.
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

} // namespace Units

} // namespace torvane
