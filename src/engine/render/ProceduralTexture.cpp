/*
 * Pictures are painted pixel by pixel in bands of rows, and the shared noise is painted that way
 * once, on first use, then kept.
 */
#include "engine/render/ProceduralTexture.h"

#include "engine/core/Noise.h"
#include "engine/core/Parallel.h"

namespace torvane {

std::shared_ptr<Texture> PaintTexture(int size, const std::function<Color(Vec2)>& paint, Texture::Options options) {
    return std::make_shared<Texture>(PaintImage(size, paint), options);
}

Image PaintImage(int size, const std::function<Color(Vec2)>& paint) {
    constexpr int LeastRows = 32;
    Image image(size, size);
    ForEachBand(
        size,
        [&](int first, int last) {
            // The half puts the point in the middle of the pixel: at size 256, x 0 gives 0.5/256
            // and x 255 gives 255.5/256.
            for (int y = first; y < last; ++y)
                for (int x = 0; x < size; ++x) image.At(x, y) = Pixel::From(paint((Vec2(x, y) + 0.5f) / float(size)));
        },
        LeastRows);
    return image;
}

const std::shared_ptr<Texture>& NoiseTexture() {
    static const auto texture = PaintTexture(256, [](Vec2 uv) {
        const auto channel = [&](int period, int octaves, std::uint32_t seed) {
            // At u = 1 the coordinate is one whole period on from u = 0, so opposite edges meet.
            return 0.5f + 0.6f * Noise::Fractal(uv * float(period), octaves, seed, period);
        };
        return Color{channel(5, 5, 11), channel(5, 5, 23), channel(12, 4, 37), channel(32, 3, 41)};
    });
    return texture;
}

} // namespace torvane
