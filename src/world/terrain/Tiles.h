#pragma once

#include "engine/core/Maths.h"

#include <array>

namespace torvane {

/// The measures that all terrain tiles share. Columns count from the west and rows from the south.
namespace Tiles {

constexpr int Pixels = 16; ///< Of the world grid, along an edge.
constexpr int Cells = 64;
constexpr int Vertices = Cells + 1;

/// The mean length of a degree on the ground, metres.
constexpr float MeanDegree = 111132.95f;

/// The length of a degree of longitude (x) and of latitude (y).
inline Vec2 MetresPerDegree(float latitude) {
    return {MeanDegree * CosDeg(latitude),
            MeanDegree - 559.822f * CosDeg(2 * latitude) + 1.175f * CosDeg(4 * latitude)};
}

/// One value for each vertex, row by row.
template <class T>
struct VertexMap {
    std::array<T, std::size_t(Vertices) * Vertices> Values{};

    T& At(int column, int row) { return Values[Index(column, row)]; }
    const T& At(int column, int row) const { return Values[Index(column, row)]; }

private:
    static std::size_t Index(int column, int row) { return std::size_t(row) * Vertices + std::size_t(column); }
};

} // namespace Tiles

} // namespace torvane
