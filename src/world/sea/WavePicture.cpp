#include "world/sea/WavePicture.h"

#include "engine/core/Noise.h"
#include "engine/core/Parallel.h"
#include "engine/render/ProceduralTexture.h"

namespace torvane {

namespace {

constexpr int Size = 256, WaveCount = 220;
/// Crests across the picture.
constexpr float LongestWave = 3, ShortestWave = 60;

/// One of the waves: how it runs across the picture, how steep it is and where it starts.
struct Wave {
    Vec2 Direction;
    glm::ivec2 Step;
    float Steepness, Crests;
    int Start;
};

std::vector<Wave> ChooseWaves() {
    std::vector<Wave> waves;
    waves.reserve(WaveCount);
    for (int wave = 0; wave < WaveCount; ++wave) {
        const float crests = LongestWave * std::pow(ShortestWave / LongestWave, std::sqrt(Noise::Hash(wave, 0)));
        const float heading = 75 * (Noise::Hash(wave, 1) - Noise::Hash(wave, 2));
        const Vec2 direction{SinDeg(heading), CosDeg(heading)};
        waves.push_back({direction, glm::round(direction * crests),
                         std::pow(8 / crests, 0.4f) * 0.3f / std::sqrt(float(WaveCount)), crests,
                         int(Noise::Hash(wave, 3) * Size)});
    }
    return waves;
}

/// Sums waves that each fit the picture a whole number of times, most of them running with the wind. The rows are
/// summed in bands on several threads.
std::shared_ptr<Texture> MakeWaves() {
    constexpr int LeastRows = 16;
    std::array<float, Size> sine;
    for (int i = 0; i < Size; ++i) sine[i] = SinDeg(360.0f * i / Size);

    const std::vector<Wave> waves = ChooseWaves();
    std::vector<Vec3> sum(std::size_t(Size) * Size);
    const auto sumRows = [&](int first, int last) {
        for (const Wave& wave : waves) {
            for (int i = first * Size; i < last * Size; ++i) {
                const unsigned phase = wave.Start + wave.Step.x * (i % Size) + wave.Step.y * (i / Size);
                const float slope = wave.Steepness * sine[(phase + Size / 4) % Size];
                sum[i].x += wave.Direction.x * slope;
                sum[i].y += wave.Direction.y * slope;
                sum[i].z += wave.Steepness * sine[phase % Size] * 8 / wave.Crests;
            }
        }
    };
    ForEachBand(Size, sumRows, LeastRows);
    return PaintTexture(Size,
                        [&](Vec2 uv) {
                            const Vec3 value = sum[int(uv.y * Size) * Size + int(uv.x * Size)] + 0.5f;
                            return Color{value.x, value.y, value.z};
                        },
                        // The waves move through the step between two sizes, which shows no seam in them.
                        {.BlendLevels = false});
}

} // namespace

const std::shared_ptr<Texture>& WavePicture() {
    static const auto picture = MakeWaves();
    return picture;
}

} // namespace torvane
