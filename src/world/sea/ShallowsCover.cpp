/*
 * Keeps running totals over coarse cells of the map, so that a query costs four lookups however
 * large its area. The constructor first marks the cells that hold or border a texel other than
 * open sea, then sums the marks; a query turns its corners into cells and counts the marks between
 * them.
 */
#include "world/sea/ShallowsCover.h"

namespace torvane {

namespace {

constexpr std::uint8_t OpenSea = 255;

} // namespace

// A cell counts a texel beyond its own on every side, which its samples may blend in.
ShallowsCover::ShallowsCover(const Image& map)
    : columns((map.Width + CellSide - 1) / CellSide), rows((map.Height + CellSide - 1) / CellSide),
      counted(std::size_t(columns) * std::size_t(rows)), mapSize(map.Width, map.Height) {
    std::vector<bool> shallow(counted.size());
    for (int y = 0; y < map.Height; ++y) {
        for (int x = 0; x < map.Width; ++x) {
            if (map.At(x, y).r == OpenSea) continue;
            // Texel 16 lies in cell 1 but marks cell 0 as well, since (16 - 1) / 16 is 0; texel 17
            // marks cell 1 alone.
            for (int row = std::max((y - 1) / CellSide, 0); row <= std::min((y + 1) / CellSide, rows - 1); ++row)
                for (int column = std::max((x - 1) / CellSide, 0); column <= std::min((x + 1) / CellSide, columns - 1);
                     ++column)
                    shallow[std::size_t(row) * std::size_t(columns) + std::size_t(column)] = true;
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = std::size_t(row) * std::size_t(columns) + std::size_t(column);
            // Both neighbours' totals include the diagonal one's, so that is taken off once. Rows
            // and columns must run upwards, as this reads totals already filled in.
            counted[at] = int(shallow[at]) + CountedAt(column - 1, row) + CountedAt(column, row - 1) -
                          CountedAt(column - 1, row - 1);
        }
    }
}

int ShallowsCover::CountedAt(int column, int row) const {
    if (column < 0 || row < 0) return 0;
    return counted[std::size_t(row) * std::size_t(columns) + std::size_t(column)];
}

bool ShallowsCover::Reaches(Vec2 low, Vec2 high) const {
    if (counted.empty()) return false;
    const Vec2 texels(mapSize);
    const auto cellOf = [&](Vec2 place) {
        // A place of exactly 1 falls one past the last texel, which the outer clamp brings back:
        // on a map 1024 wide, 1024 becomes 1023, in cell 63.
        const glm::ivec2 texel =
            glm::clamp(glm::ivec2(glm::floor(glm::clamp(place, 0.0f, 1.0f) * texels)), glm::ivec2(0), mapSize - 1);
        return texel / CellSide;
    };
    const glm::ivec2 first = cellOf(low), last = cellOf(high);
    // `low` must not exceed `high` on either axis, or the difference is no longer a count.
    return CountedAt(last.x, last.y) - CountedAt(first.x - 1, last.y) - CountedAt(last.x, first.y - 1) +
               CountedAt(first.x - 1, first.y - 1) >
           0;
}

} // namespace torvane
