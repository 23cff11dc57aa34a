#pragma once

#include "engine/render/Texture.h"

namespace torvane {

/// A tiling patch of wind waves: their slope in red and green and their height in blue, each around 0.5.
const std::shared_ptr<Texture>& WavePicture();

} // namespace torvane
