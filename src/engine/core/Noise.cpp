/*
 * Makes noise from a hash of lattice coordinates and a seed, so equal arguments give equal
 * results. Gradient noise uses the hash to pick a slope at each corner of a cell and blends the
 * four; the fractal sums such layers.
 */
#include "engine/core/Noise.h"

#include <array>

namespace torvane::Noise {

namespace {

std::uint32_t Mix(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps, so negative coordinates and overflow are well defined.
    std::uint32_t bits = std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u + seed * 0xcb1ab31fu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

const auto Slopes = [] {
    std::array<Vec2, 32> slopes;
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float angle = 360.0f * i / slopes.size();
        // Unit slopes would reach only about 0.71, so the factor stretches the noise to about 1.
        slopes[i] = Vec2(CosDeg(angle), SinDeg(angle)) * std::numbers::sqrt2_v<float>;
    }
    return slopes;
}();

int Wrap(int cell, int period) {
    if (period <= 0) return cell;
    // The remainder keeps the sign: -1 with period 4 stays -1 and becomes 3 below.
    const int wrapped = cell % period;
    return wrapped < 0 ? wrapped + period : wrapped;
}

} // namespace

float Hash(int x, int y, std::uint32_t seed) {
    // 24 bits fit a float exactly; all 32 could round up to 1.
    return static_cast<float>(Mix(x, y, seed) >> 8) / (1 << 24);
}

float Gradient(Vec2 at, std::uint32_t seed, int period) {
    const int x = FloorToInt(at.x), y = FloorToInt(at.y);
    const Vec2 within = at - Vec2(x, y);
    // Each lattice line wrapped once, not once a corner: the divisions were most of the cost of a whole picture.
    const int left = Wrap(x, period), below = Wrap(y, period);
    const std::array<int, 2> columns{left, period > 0 && left + 1 == period ? 0 : left + 1};
    const std::array<int, 2> rows{below, period > 0 && below + 1 == period ? 0 : below + 1};
    const auto corner = [&](int dx, int dy) {
        const Vec2 slope = Slopes[Mix(columns[dx], rows[dy], seed) % Slopes.size()];
        return Dot(slope, within - Vec2(dx, dy));
    };
    // Its first and second derivatives are zero at both ends, so no creases show between cells.
    const Vec2 ease = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), ease.x), glm::mix(corner(0, 1), corner(1, 1), ease.x), ease.y);
}

float Fractal(Vec2 at, int octaves, std::uint32_t seed, int period) {
    float sum = 0, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const auto fineness = static_cast<float>(1 << octave);
        // The period doubles with the fineness, so every octave tiles over the same distance.
        sum += Gradient(at * fineness, seed + octave, period << octave) / fineness;
        total += 1 / fineness;
    }
    return total > 0 ? sum / total : 0;
}

} // namespace torvane::Noise
