#pragma once

#include "Files.h"

namespace torvane::baker {

/// How much of each pixel of the world grid the polygons of a shape file cover, from 0 to 255, filled even-odd.
Raster<uint8_t> Coverage(const Path& shapeFile);

} // namespace torvane::baker
