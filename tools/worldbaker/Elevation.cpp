#include "Elevation.h"

#include "Progress.h"

#include <array>

namespace torvane::baker {
namespace {

constexpr int TileSize = 675;
constexpr int TileColumns = 16;
constexpr int TileRows = 8;
constexpr double SamplesPerDegree = 30;
/// Metres of relief among neighbouring samples above which compression noise no longer matters.
constexpr float RuggedRelief = 400;
/// The heights, in metres, between which the source flattens summits more and more.
constexpr float FlatteningFrom = 3000, FlatteningTo = 5500;
constexpr float SummitSharpening = 2.5f;

std::array<float, 256> ReadScale(const Path& file) {
    std::array<float, 256> scale{};
    for (const auto& row : ReadCsv(file)) scale.at(std::stoi(row.at(0))) = std::max(0.f, std::stof(row.at(1)));
    return scale;
}

glm::dvec4 CatmullRomWeights(double t) {
    return 0.5 * glm::dvec4(((2 - t) * t - 1) * t, (3 * t - 5) * t * t + 2, ((4 - 3 * t) * t + 1) * t, (t - 1) * t * t);
}

} // namespace

Elevation::Elevation(const Sources& sources) : metres(TileColumns * TileSize, TileRows * TileSize) {
    const auto scale = ReadScale(sources.HeightScale());
    Progress progress("Reading heights", std::size_t(TileColumns) * TileRows);
    for (int row = 0; row < TileRows; ++row) {
        for (int column = 0; column < TileColumns; ++column, progress.Step()) {
            const auto tile = ReadImage(sources.HeightTiles() / fmt::format("{0:06}/{0:06}_{1:06}.jpg", row, column));
            for (int y = 0; y < TileSize; ++y)
                for (int x = 0; x < TileSize; ++x)
                    metres(column * TileSize + x, row * TileSize + y) = scale[tile(x, y).r];
        }
    }
    Restore();
}

// The tiles are JPEG, whose ringing would pock every plain, so plains are blurred. They also flatten the highest
// mountains, so those are sharpened.
void Elevation::Restore() {
    const Raster<float> raw = metres;
    for (int y = 0; y < raw.Height(); ++y) {
        for (int x = 0; x < raw.Width(); ++x) {
            float blurred = 0, lowest = raw(x, y), highest = lowest;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const float sample = raw(x + dx, y + dy);
                    blurred += sample * float((2 - std::abs(dx)) * (2 - std::abs(dy))) / 16;
                    lowest = std::min(lowest, sample);
                    highest = std::max(highest, sample);
                }
            }
            const float rugged = glm::smoothstep(0.f, RuggedRelief, highest - lowest);
            const float sharpening = SummitSharpening * glm::smoothstep(FlatteningFrom, FlatteningTo, blurred);
            metres(x, y) = glm::mix(blurred, raw(x, y), rugged * (1 + sharpening));
        }
    }
}

double Elevation::At(Place place) const {
    const Point at = Point(place.Longitude + 180, 90 - place.Latitude) * SamplesPerDegree - 0.5;
    const glm::ivec2 cell = glm::floor(at);
    const glm::dvec4 across = CatmullRomWeights(at.x - cell.x), down = CatmullRomWeights(at.y - cell.y);
    double sum = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) sum += across[i] * down[j] * metres(cell.x + i - 1, cell.y + j - 1);
    return std::max(0.0, sum);
}

} // namespace torvane::baker
