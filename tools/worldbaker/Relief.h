#pragma once

#include "Sources.h"

namespace torvane::baker {

/// One pixel of a height image: its red, green and blue.
struct Ground {
    static constexpr double HeightRange = 9809.596; ///< Metres from level 0 to level 255.
    static constexpr double SeaLevel = 1130;        ///< Metres from level 0 to the sea's surface.
    static constexpr uint8_t SeaBed = 29;
    static constexpr uint8_t LowestLand = 30;

    /// The level of land that stands so many metres above the sea.
    static uint8_t LandLevel(double metres);
    /// The metres above the sea that a level stands for.
    static double Metres(uint8_t level);

    bool IsSea() const { return Level == SeaBed; }

    uint8_t Level = SeaBed;
    uint8_t Water = 255;
    uint8_t City = 0;
};

/// The whole world on its Mercator grid, row 0 in the south.
using Relief = Raster<Ground>;

/// Land at its measured height, level lakes and the sea; no rivers or cities yet.
Relief ShapeRelief(const Sources& sources);

/// Writes an image for each quadro that holds land, and one of open sea that stands for all the others.
void WriteHeightImages(const Relief& relief, const Path& folder);

} // namespace torvane::baker
