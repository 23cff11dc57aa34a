#include "world/sea/WavePicture.h"

#include "engine/core/Noise.h"
#include "engine/render/ProceduralTexture.h"

namespace torvane {

namespace {

constexpr int Size = 256, WaveCount = 220;
/// Crests across the picture.
constexpr float LongestWave = 3, ShortestWave = 60;

/// Sums waves that each fit the picture a whole number of times, most of them running with the wind.
std::shared_ptr<Texture> MakeWaves() {
    std::array<float, Size> sine;
    for (int i = 0; i < Size; ++i) sine[i] = SinDeg(360.0f * i / Size);

    std::vector<Vec3> sum(std::size_t(Size) * Size);
    for (int wave = 0; wave < WaveCount; ++wave) {
        const float crests = LongestWave * std::pow(ShortestWave / LongestWave, std::sqrt(Noise::Hash(wave, 0)));
        const float heading = 75 * (Noise::Hash(wave, 1) - Noise::Hash(wave, 2));
        const Vec2 direction{SinDeg(heading), CosDeg(heading)};
        const glm::ivec2 step = glm::round(direction * crests);
        const float steepness = std::pow(8 / crests, 0.4f) * 0.3f / std::sqrt(float(WaveCount));
        const int start = int(Noise::Hash(wave, 3) * Size);
        for (int i = 0; i < Size * Size; ++i) {
            const unsigned phase = start + step.x * (i % Size) + step.y * (i / Size);
            const float slope = steepness * sine[(phase + Size / 4) % Size];
            sum[i].x += direction.x * slope;
            sum[i].y += direction.y * slope;
            sum[i].z += steepness * sine[phase % Size] * 8 / crests;
        }
    }
    return PaintTexture(Size, [&](Vec2 uv) {
        const Vec3 value = sum[int(uv.y * Size) * Size + int(uv.x * Size)] + 0.5f;
        return Color{value.x, value.y, value.z};
    });
}

} // namespace

const std::shared_ptr<Texture>& WavePicture() {
    static const auto picture = MakeWaves();
    return picture;
}

} // namespace torvane
