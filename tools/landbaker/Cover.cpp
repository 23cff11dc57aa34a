/*
 * Turns the finished ground into an image of layer weights. A Habitat is read from each layer's
 * data after the first, and PaintCover asks each one, at every second sample, how strongly it
 * shows there. The ground must already be eroded and levelled, since the water's flow and the
 * cleared places steer the result.
 */
#include "Cover.h"

#include "content/scenery/LandMaps.h"
#include "engine/core/Noise.h"

namespace torvane {

namespace {

/// Where a layer shows. Each condition fades in from its first figure to its second.
struct Habitat {
    // An omitted condition must hold everywhere: Always is passed by any value above -1000, and
    // the default circle is full out to 1000 km.
    explicit Habitat(const Data& layer)
        : height(layer["height"].Or(Always)), slope(layer["slope"].Or(Always)), patches(layer["patches"].Or(Always)),
          around(layer["around"].Or(Vec4(0, 0, 2e6f, 1e6f))), patchSize(layer["patchSize"].Or(900.0f)),
          wild(layer["wild"].Or(false)) {}

    float At(const Ground& ground, int x, int z, std::uint32_t seed) const {
        const Ground::Sample& sample = ground.At(x, z);
        const Vec2 place = ground.PlaceOf(x, z);
        const float noise = Noise::Fractal(place / patchSize, 4, seed);
        // Dry ground loses 0.1; a flow of 12 gains 0.02, and from 84 upwards the gain stays at
        // 0.26.
        const float lush = noise + 0.12f * std::min(std::log2(1 + sample.Flow / 12), 3.0f) - 0.1f;
        // The factors multiply, so one failed condition hides the layer. Noise stretches the
        // distance to make the circle's rim ragged.
        return SmoothStep(height.x, height.y, sample.Height) * SmoothStep(slope.x, slope.y, ground.SlopeAt(x, z)) *
               SmoothStep(patches.x, patches.y, lush) * (wild ? 1 - sample.Cleared : 1) *
               SmoothStep(around.z, around.w, Distance(place, Vec2(around)) * (1 + 0.4f * noise));
    }

private:
    static constexpr Vec2 Always{-2000, -1000};

    Vec2 height, slope, patches;
    Vec4 around;
    float patchSize;
    bool wild;
};

} // namespace

Image PaintCover(const Ground& ground, const Data& layers) {
    // Few shades make a small file, and the terrain's shader frays the borders anyway.
    constexpr float Shades = 5;
    // A resolution of 1025 gives 513 pixels a side, the last on sample 1024.
    constexpr int Stride = 2;
    if (layers.Size() > LandMaps::MostLayers) layers.Fail("too many layers");
    std::vector<Habitat> habitats;
    for (int layer = 1; layer < layers.Size(); ++layer) habitats.emplace_back(layers[layer]);

    Image cover(ground.Resolution / Stride + 1, ground.Resolution / Stride + 1);
    for (int z = 0; z < cover.Height; ++z) {
        for (int x = 0; x < cover.Width; ++x) {
            Vec4 weights;
            for (std::uint32_t layer = 0; layer < habitats.size(); ++layer) {
                const float share = habitats[layer].At(ground, x * Stride, z * Stride, 80 + layer);
                // Fading the earlier layers comes before the new share is stored, or that share
                // would be faded too. A share of 1 covers all below it.
                weights *= 1 - share;
                weights[int(layer)] = share;
            }
            weights = glm::round(weights * Shades) / Shades;
            cover.At(x, z) = Pixel::From({weights.r, weights.g, weights.b, weights.a});
        }
    }
    return cover;
}

} // namespace torvane
