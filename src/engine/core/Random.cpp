/*
 * Draws everything from one shared generator, so results depend on the seed and the order of
 * calls.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <optional>
#include <random>

namespace torvane::Random {

namespace {

std::mt19937 generator;
std::optional<std::uint32_t> pinnedSeed;

} // namespace

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

void SeedFromClock() {
    // A pinned seed wins over the clock and restarts the same sequence.
    Seed(pinnedSeed.value_or(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
}

void PinSeed(std::uint32_t seed) {
    pinnedSeed = seed;
    Seed(seed);
}

float Value() {
    return static_cast<float>(static_cast<double>(generator()) / std::mt19937::max());
}

float Range(float from, float to) {
    return Lerp(from, to, Value());
}

int Range(int from, int to) {
    // In 64 bits, as the span of two ints can overflow one. Range(5, 2) has span -3 and gives 5, 4
    // or 3.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) return from;
    const auto offset = static_cast<std::int64_t>(generator() % std::abs(span));
    return static_cast<int>(span > 0 ? from + offset : from - offset);
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Retrying points outside the sphere keeps the spread even.
        if (Length(point) <= 1) return point;
    }
}

} // namespace torvane::Random
