#pragma once

#include "engine/render/Texture.h"

namespace torvane {

/// A tiling field of billows: its height in red, spread evenly over 0..1, and its slope around 0.5 in green and blue.
const std::shared_ptr<Texture>& CloudLayerPicture();

/// One lumpy puff: its outline in alpha, and its lumps' slope around 0.5 in red and green.
const std::shared_ptr<Texture>& CloudPuffPicture();

} // namespace torvane
