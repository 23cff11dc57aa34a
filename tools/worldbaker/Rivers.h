#pragma once

#include "Relief.h"

namespace torvane::baker {

/// The rivers' pixels, one flag a pixel of the grid.
class RiverPixels {
public:
    RiverPixels() : flags(std::size_t(GridWidth) * GridHeight) {}
    bool Has(glm::ivec2 pixel) const { return flags[Index(pixel)]; }
    void Add(glm::ivec2 pixel) { flags[Index(pixel)] = true; }

private:
    static std::size_t Index(glm::ivec2 pixel) { return std::size_t(pixel.y) * GridWidth + pixel.x; }

    std::vector<bool> flags;
};

/// Draws the great rivers into the relief as water, a pixel wide, each on the floor of its valley and never climbing,
/// and gives the pixels drawn. The sea and the lakes are left as they are.
RiverPixels PaintRivers(Relief& relief, const Path& shapeFile);

} // namespace torvane::baker
