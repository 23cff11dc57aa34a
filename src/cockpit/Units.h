#pragma once

#include "aircraft/StateManager.h"

#include <cstdint>

namespace torvane {

/// What the instruments show, from what the flight model holds. A whole reading is truncated, never rounded.
namespace Units {

constexpr float MetresPerNauticalMile = 1852;

constexpr float Feet(float metres) {
    return metres / StateManager::meterToFeetDivision;
}
constexpr float Knots(float metresPerSecond) {
    return metresPerSecond / StateManager::meterToKnotDivision;
}
constexpr float FeetPerMinute(float metresPerSecond) {
    return Feet(metresPerSecond) * 60;
}
constexpr float NauticalMiles(float metres) {
    return metres / MetresPerNauticalMile;
}
constexpr int64_t Whole(float value) {
    return static_cast<int64_t>(value);
}

} // namespace Units

} // namespace torvane
