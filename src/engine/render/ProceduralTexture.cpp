#include "engine/render/ProceduralTexture.h"

#include "engine/core/Noise.h"

#include <algorithm>
#include <future>
#include <thread>

namespace torvane {

namespace {

/// Rows that one thread paints at the least: below that, starting a thread costs more than it saves.
constexpr int RowsPerThread = 32;

} // namespace

std::shared_ptr<Texture> PaintTexture(int size, const std::function<Color(Vec2)>& paint, Texture::Options options) {
    Image image(size, size);
    const auto paintRows = [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < size; ++x) image.At(x, y) = Pixel::From(paint((Vec2(x, y) + 0.5f) / float(size)));
    };
    const int threads = std::clamp(size / RowsPerThread, 1, int(std::max(1u, std::thread::hardware_concurrency())));
    std::vector<std::future<void>> bands;
    for (int band = 1; band < threads; ++band)
        bands.push_back(std::async(std::launch::async, paintRows, size * band / threads, size * (band + 1) / threads));
    paintRows(0, size / threads);
    for (auto& band : bands) band.get();
    return std::make_shared<Texture>(std::move(image), options);
}

const std::shared_ptr<Texture>& NoiseTexture() {
    static const auto texture = PaintTexture(256, [](Vec2 uv) {
        const auto channel = [&](int period, int octaves, std::uint32_t seed) {
            return 0.5f + 0.6f * Noise::Fractal(uv * float(period), octaves, seed, period);
        };
        return Color{channel(5, 5, 11), channel(5, 5, 23), channel(12, 4, 37), channel(32, 3, 41)};
    });
    return texture;
}

} // namespace torvane
