/*
 * Paints two cloud textures from layered noise, each at the first call for it and kept from then
 * on. The tiling layer fills a grid of heights in bands of rows, then reads its slopes from that
 * grid by differences across each texel. The single puff has no grid: it works out its heights
 * anew for each sample and fades out before the picture's edge.
 */
#include "world/sky/CloudPictures.h"

#include "engine/core/Noise.h"
#include "engine/core/Parallel.h"
#include "engine/render/ProceduralTexture.h"

namespace torvane {

namespace {

/// Noise with round tops and sharp creases, about zero on average.
float Billows(Vec2 uv, int period, int octaves) {
    // The absolute value folds the noise where it crosses zero, which makes the creases, and 0.25
    // is taken off to centre it. Each octave doubles the period, so the pattern still tiles, while
    // the strengths run 1, 0.52, 0.27, 0.14.
    float sum = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave, period *= 2, strength *= 0.52f)
        sum += strength * (std::abs(Noise::Gradient(uv * float(period), 90 + octave, period)) - 0.25f);
    return sum;
}

std::shared_ptr<Texture> MakeLayer() {
    constexpr int Size = 384, SlopeReach = 3, LeastRows = 32;
    std::vector<float> heights(std::size_t(Size) * Size);
    ForEachBand(
        Size,
        [&](int first, int last) {
            // A band writes its own rows alone, so the bands need no lock.
            for (int i = first * Size; i < last * Size; ++i) {
                const Vec2 uv = Vec2(i % Size, i / Size) / float(Size);
                // The finest of the four octaves of billows has 16 * 8 = 128 cells across, 3
                // texels each.
                heights[std::size_t(i)] = 0.9f * Noise::Fractal(uv * 6.0f, 2, 5, 6) + 0.85f * Billows(uv, 16, 4);
            }
        },
        LeastRows);
    return PaintTexture(Size,
                        [&](Vec2 uv) {
                            // Adding the size keeps the remainders below from going negative:
                            // column 0 looks 3 back to 381, across the seam.
                            const glm::ivec2 pixel = glm::ivec2(uv * float(Size)) + Size;
                            const auto height = [&](int dx, int dy) {
                                return heights[(pixel.y + dy) % Size * Size + (pixel.x + dx) % Size];
                            };
                            // The curve keeps any height within 0..1 and stretches the crowded
                            // middle; a height of 0 gives 0.5.
                            return Color{0.5f + 0.5f * std::tanh(height(0, 0) * 2.4f),
                                         0.5f + 0.7f * (height(SlopeReach, 0) - height(-SlopeReach, 0)),
                                         0.5f + 0.7f * (height(0, SlopeReach) - height(0, -SlopeReach))};
                        },
                        // Its sizes differ too little in a soft picture for the step between two to show.
                        {.BlendLevels = false});
}

} // namespace

const std::shared_ptr<Texture>& CloudLayerPicture() {
    static const auto picture = MakeLayer();
    return picture;
}

const std::shared_ptr<Texture>& CloudPuffPicture() {
    static const auto picture =
        PaintTexture(128,
                     [](Vec2 uv) {
                         const auto body = [&](float dx, float dy) {
                             const Vec2 at = uv + Vec2(dx, dy);
                             // A cone that is 0.8 high in the middle and reaches zero at 0.4 from
                             // it; the billows push that outline in and out.
                             return 0.2f * Billows(at, 4, 4) + 0.8f - 2 * Distance(at, Vec2(0.5f));
                         };
                         constexpr float Reach = 0.03f;
                         // Brings alpha to zero at 0.5 from the middle whatever the lumps do, so
                         // that the quad's straight edges don't show.
                         const float rim = 1 - SmoothStep(0.42f, 0.5f, Distance(uv, Vec2(0.5f)));
                         // Left minus right, the reverse of the layer's order: red above 0.5 means
                         // that the height falls towards +x.
                         return Color{0.5f + 1.6f * (body(-Reach, 0) - body(Reach, 0)),
                                      0.5f + 1.6f * (body(0, -Reach) - body(0, Reach)), 0,
                                      SmoothStep(-0.05f, 0.38f, body(0, 0)) * rim};
                     },
                     {.Repeat = false, .Mipmaps = false});
    return picture;
}

} // namespace torvane
