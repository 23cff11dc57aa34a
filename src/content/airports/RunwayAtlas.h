#pragma once

#include "engine/core/Color.h"

namespace torvane {

/// The colour of the runway atlas at a point, in fractions of it: the surface of each runway width, its threshold,
/// touch-down and aim-point marks, the designator glyphs and the column of flat colours.
Color RunwayAtlasColor(Vec2 uv);

} // namespace torvane
