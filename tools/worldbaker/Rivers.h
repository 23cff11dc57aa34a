#pragma once

#include "Relief.h"

namespace torvane::baker {

/// Draws the great rivers into the relief as water, a pixel wide, each on the floor of its valley and never climbing.
/// The sea, the lakes and the levelled ground are left as they are.
void PaintRivers(Relief& relief, const Path& shapeFile);

} // namespace torvane::baker
