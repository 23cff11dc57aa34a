#pragma once

#include "engine/core/Image.h"

#include <vector>

namespace torvane {

/// Where a map of the shallows holds any shallow water, in cells of some texels each, so that the sea need read the map
/// only over those: elsewhere the map gives open sea, which changes nothing.
class ShallowsCover {
public:
    /// From the map's red channel: the depth over the deepest that shows, 255 for open sea.
    explicit ShallowsCover(const Image& map);

    /// Whether the map, sampled anywhere between these corners in 0..1 of its width and height, may give shallow water.
    /// Beyond its edges it gives what its edge does.
    bool Reaches(Vec2 low, Vec2 high) const;

private:
    static constexpr int CellSide = 16; ///< Texels.
    int columns = 0, rows = 0;
    /// Of each cell from the first, how many cells with shallows lie at and below and left of it.
    std::vector<int> counted;
    glm::ivec2 mapSize{0};

    int CountedAt(int column, int row) const;
};

} // namespace torvane
