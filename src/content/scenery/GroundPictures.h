#pragma once

#include "engine/core/Data.h"
#include "engine/render/Terrain.h"

namespace torvane {

/// Paints a terrain layer from an entry with a `pattern` (mottled, canopy, scrub or strata), its `colours` and the
/// metres after which it repeats.
TerrainLayer PaintGroundLayer(const Data& entry);

} // namespace torvane
