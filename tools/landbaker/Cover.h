#pragma once

#include "Ground.h"
#include "engine/core/Data.h"
#include "engine/core/Image.h"

namespace torvane {

/// The weights of the layers after the first, each laid over those before it wherever its conditions hold.
Image PaintCover(const Ground& ground, const Data& layers);

} // namespace torvane
