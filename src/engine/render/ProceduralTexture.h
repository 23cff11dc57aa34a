#pragma once

#include "engine/render/Texture.h"

#include <functional>

namespace torvane {

/// A square texture whose colours `paint` gives for the middle of each pixel, in 0..1 across the picture. A large
/// one is painted in bands on several threads at once, so `paint` must only read what it shares.
std::shared_ptr<Texture> PaintTexture(int size, const std::function<Color(Vec2 uv)>& paint,
                                      Texture::Options options = {});
/// The same picture, for a texture made of it later.
Image PaintImage(int size, const std::function<Color(Vec2 uv)>& paint);

/// Four unrelated channels of tiling fractal noise around 0.5, for shaders to break up flat surfaces with.
const std::shared_ptr<Texture>& NoiseTexture();

} // namespace torvane
