#pragma once

#include "engine/core/Maths.h"

#include <cstdint>

namespace torvane {

/// The game's one random generator. Bounds may be reversed or equal.
namespace Random {

void Seed(std::uint32_t seed);
/// Seeds from the clock, or from the pinned seed when there is one.
void SeedFromClock();
/// Makes a run repeatable: seeds now, and stands in for the clock from now on.
void PinSeed(std::uint32_t seed);

/// 0..1, both included.
float Value();
/// Both bounds included.
float Range(float from, float to);
/// The second bound is left out.
int Range(int from, int to);
Vec3 InsideUnitSphere();
/// One element of a list that is not empty.
template <class List>
typename List::value_type Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Random

} // namespace torvane
