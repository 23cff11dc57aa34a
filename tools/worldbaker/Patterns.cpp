/*
 * Computes each pattern point by point and stores nothing: chance comes from dice keyed by a cell
 * and a seed, so all points of a cell agree. Noise and mosaic wrap their cells, which makes
 * opposite edges of the unit square meet. Parcels are cut afterwards, from a finished mosaic piece
 * and its dice.
 */
#include "Patterns.h"

#include <glm/gtc/constants.hpp>

#include <array>

namespace torvane::baker {
namespace {

// A remainder keeps the sign of the cell, hence the second one: with 8 cells, both -1 and 7 give
// 7.
Dice DiceAt(glm::ivec2 cell, int cells, int seed) {
    return {(cell % cells + cells) % cells, seed};
}

// A weighted mean, so the result stays within the range of `shape`. Doubling whole cells keeps
// every octave tileable.
template <typename Shape>
double SumOctaves(Point at, int cells, int octaves, int seed, double roughness, Shape shape) {
    double sum = 0, total = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave, strength *= roughness) {
        // Shifted, or the lattices of all octaves would cross zero at the same points.
        sum += strength * shape(Noise(at + 0.137 * octave, cells << octave, seed + 101 * octave));
        total += strength;
    }
    return sum / total;
}

} // namespace

double Noise(Point at, int cells, int seed) {
    const Point scaled = at * double(cells);
    const glm::ivec2 cell = glm::floor(scaled);
    const Point within = scaled - Point(cell), eased = within * within * (3.0 - 2.0 * within);
    const auto slope = [&](int dx, int dy) {
        Dice dice = DiceAt(cell + glm::ivec2(dx, dy), cells, seed);
        return glm::dot(Point{dice.Between(-2, 2), dice.Between(-2, 2)}, within - Point(dx, dy));
    };
    return glm::mix(glm::mix(slope(0, 0), slope(1, 0), eased.x), glm::mix(slope(0, 1), slope(1, 1), eased.x), eased.y);
}

double Fractal(Point at, int cells, int octaves, int seed, double roughness) {
    return 1.5 * SumOctaves(at, cells, octaves, seed, roughness, std::identity());
}

double Ridges(Point at, int cells, int octaves, int seed, double roughness) {
    return SumOctaves(at, cells, octaves, seed, roughness,
                      [](double noise) { return std::pow(std::max(0.0, 1 - std::abs(noise)), 2); });
}

Tessera Mosaic(Point at, int cells, int seed) {
    const Point scaled = at * double(cells);
    const auto cellAround = [&](size_t i) { return glm::ivec2(glm::floor(scaled)) + glm::ivec2(i % 3, i / 3) - 1; };
    std::array<Point, 9> offsets;
    for (size_t i = 0; i < offsets.size(); ++i) {
        Dice dice = DiceAt(cellAround(i), cells, seed);
        offsets[i] = scaled - Point(cellAround(i)) - Point{dice.Between(0.12, 0.88), dice.Between(0.12, 0.88)};
    }
    auto* const nearest = std::ranges::min_element(offsets, {}, [](Point offset) { return glm::dot(offset, offset); });
    // In cells, and at most one: the least distance to the lines halfway between the nearest
    // centre and the others.
    double inside = 1;
    for (const Point& other : offsets)
        if (&other != nearest)
            inside = std::min(inside, glm::dot((other + *nearest) / 2.0, glm::normalize(other - *nearest)));
    return {DiceAt(cellAround(nearest - offsets.begin()), cells, seed + 1), *nearest / double(cells), inside / cells};
}

// The piece's dice are drawn in a fixed order, so all its points get the same seed, angle and row
// height.
Tessera Parcel(Tessera piece, Point size, double irregularity) {
    const int seed = piece.Luck.Below(1'000'000);
    const double angle = piece.Luck.Between(0, glm::pi<double>());
    const Point across(std::cos(angle), std::sin(angle));
    Point at(glm::dot(piece.Offset, across), glm::dot(piece.Offset, Point(-across.y, across.x)));

    size.y *= 1 + irregularity * piece.Luck.Between(-0.5, 0.5);
    // A row shares its key with the parcel in column 0; the other seed keeps their luck apart.
    Dice row({0, std::floor(at.y / size.y)}, seed + 1);
    size.x *= 1 + irregularity * row.Between(-0.6, 0.6);
    at.x += irregularity * size.x * row.Unit();

    // The offset runs along the parcel's sides, not the original axes.
    const Point cell = glm::floor(at / size), offset = at - (cell + 0.5) * size, room = size / 2.0 - glm::abs(offset);
    return {Dice(cell, seed), offset, std::min({room.x, room.y, piece.Inside})};
}

} // namespace torvane::baker
