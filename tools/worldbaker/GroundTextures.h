#pragma once

#include "Files.h"

namespace torvane::baker {

/// Paints the tileable textures of the terrain's layers: country, forest, town and airfield for each region of the
/// world, and the rock and water that all share.
void WriteGroundTextures(const Path& folder);

/// Writes the noise that roughens the land and the noise that shapes the polar ice. Each is the alpha of an image
/// with a pixel for every vertex of a tile, and its opposite edges are equal so that tiles meet.
void WriteNoiseImages(const Path& folder);

} // namespace torvane::baker
