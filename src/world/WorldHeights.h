#pragma once

#include "engine/core/Image.h"

namespace torvane {

/// What the height images say about one spot; each value runs from 0 to 1.
struct GroundSample {
    float Height = 0; ///< Of `WorldHeights::Range`.
    float Water = 0;
    float City = 0;
};

/// The height images of a square of quadros, joined into one. Places are pixels of the world grid, whose columns may
/// run on past the date line.
class WorldHeights {
public:
    static constexpr float Range = 9809.596f; ///< Metres from the lowest height to the highest.
    static constexpr float SeaLevel = 1130;   ///< Metres from the lowest height to the sea's surface.

    WorldHeights() = default;
    WorldHeights(glm::ivec2 firstQuadro, int quadrosASide);

    /// One quadro's image; open sea where it has none. The column is wrapped.
    static Image LoadQuadro(int quadroX, int quadroY);

    /// Blended between the centres of the four nearest pixels; beyond the loaded square or the grid, their edge.
    GroundSample Sample(Vec2 pixel) const;
    Image Crop(glm::ivec2 firstPixel, int size) const;

private:
    const Pixel& At(glm::ivec2 pixel) const;

    glm::ivec2 origin;
    Image image;
};

} // namespace torvane
