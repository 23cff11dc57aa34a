/*
 * Joins the height images of a square of quadros into one and reads it by grid pixel. Sample and
 * Crop both go through At, whose clamping lets them ask for places outside the image.
 */
#include "world/WorldHeights.h"

#include "engine/core/Assets.h"
#include "world/WorldGrid.h"

#include <fmt/format.h>

namespace torvane {

using WorldGrid::QuadroPixels;

// The origin stays unwrapped, so a block across the date line is continuous: a first column of -1
// starts at pixel -256 and loads column 63, then 0.
WorldHeights::WorldHeights(glm::ivec2 firstQuadro, int quadrosASide)
    : origin(firstQuadro * QuadroPixels), image(quadrosASide * QuadroPixels, quadrosASide * QuadroPixels) {
    for (int row = 0; row < quadrosASide; ++row) {
        for (int column = 0; column < quadrosASide; ++column) {
            const Image quadro = LoadQuadro(firstQuadro.x + column, firstQuadro.y + row);
            for (int y = 0; y < QuadroPixels; ++y)
                std::copy_n(&quadro.At(0, y), QuadroPixels, &image.At(column * QuadroPixels, row * QuadroPixels + y));
        }
    }
}

Image WorldHeights::LoadQuadro(int quadroX, int quadroY) {
    std::string asset =
        fmt::format("kworld/heights/heightdata_{:02}_{:02}.png", WorldGrid::WrapColumn(quadroX), quadroY);
    if (!Assets::Exists(asset)) asset = "kworld/heights/heightdata_0.png";
    Image quadro = Image::Load(asset);
    // The constructor copies exactly this many pixels from each row, so no other size may get
    // through.
    if (quadro.Width != QuadroPixels || quadro.Height != QuadroPixels)
        throw AssetError(fmt::format("{}: must be {} pixels square", asset, QuadroPixels));
    return quadro;
}

GroundSample WorldHeights::Sample(Vec2 pixel) const {
    // Pixel centres lie at halves: 10.75 blends three quarters of pixel 10 with a quarter of pixel
    // 11. Floor, unlike truncation, keeps the weight between 0 and 1 for negative columns too.
    const glm::ivec2 first = glm::floor(pixel - 0.5f);
    const Vec2 weight = pixel - 0.5f - Vec2(first);
    const auto channels = [&](int dx, int dy) {
        const Pixel& found = At(first + glm::ivec2(dx, dy));
        return Vec3(found.r, found.g, found.b);
    };
    const Vec3 south = Lerp(channels(0, 0), channels(1, 0), weight.x);
    const Vec3 north = Lerp(channels(0, 1), channels(1, 1), weight.x);
    const Vec3 blend = Lerp(south, north, weight.y) / 255.0f;
    return {blend.r, blend.g, blend.b};
}

Image WorldHeights::Crop(glm::ivec2 firstPixel, int size) const {
    Image crop(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) crop.At(x, y) = At(firstPixel + glm::ivec2(x, y));
    return crop;
}

const Pixel& WorldHeights::At(glm::ivec2 pixel) const {
    // Rows beyond the grid are held to its edge first; otherwise the images loaded for quadros out
    // there would be read.
    const int row = std::clamp(pixel.y, 0, WorldGrid::Height - 1);
    return image.At(std::clamp(pixel.x - origin.x, 0, image.Width - 1),
                    std::clamp(row - origin.y, 0, image.Height - 1));
}

} // namespace torvane
