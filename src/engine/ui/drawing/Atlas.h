#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <functional>

namespace torvane {

/// A small picture, alpha premultiplied, and where its bottom left lies from the point that it is drawn at.
struct Raster {
    Image Pixels;
    Vec2 Offset;
};

/// A raster's place in the atlas.
struct Stamp {
    std::shared_ptr<Texture> Page;
    Rect Uv;
    Rect Pixels;
};

/// The textures that glyphs and sprites share, each rasterised when first needed at the size that it is shown at.
namespace Atlas {

constexpr int LargestSide = 1020;

/// Good until the next call.
const Stamp& Find(std::size_t key, const std::function<Raster()>& rasterise);
/// Rounds a size in pixels to one of a few nearby, so that a growing thing does not fill the atlas.
float NearestSize(float pixels);

} // namespace Atlas

} // namespace torvane
