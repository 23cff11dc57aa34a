#pragma once

namespace torvane {

/// The units that pilots read, in the metres and seconds that the game counts in.
namespace Units {

constexpr float Foot = 0.3048f;
constexpr float Knot = 0.514444f;
constexpr float NauticalMile = 1852;

} // namespace Units

} // namespace torvane
