#pragma once

#include "engine/render/Texture.h"

#include <functional>

namespace torvane {

/// A square texture whose colours `paint` gives for the middle of each pixel, in 0..1 across the picture.
std::shared_ptr<Texture> PaintTexture(int size, const std::function<Color(Vec2 uv)>& paint,
                                      Texture::Options options = {});

/// Four unrelated channels of tiling fractal noise around 0.5, for shaders to break up flat surfaces with.
const std::shared_ptr<Texture>& NoiseTexture();

} // namespace torvane
