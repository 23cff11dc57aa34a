#pragma once

#include "Relief.h"

namespace torvane::baker {

/// Draws the great rivers into the relief as water, at least a pixel wide, each lying on the floor of its valley.
/// The sea, the lakes and the levelled ground are left as they are.
void PaintRivers(Relief& relief, const Path& shapeFile);

} // namespace torvane::baker
