#include "Elevation.h"

#include "Progress.h"

#include <algorithm>
#include <array>

namespace torvane::baker {
namespace {

constexpr int TileSize = 675;
constexpr int TileColumns = 16;
constexpr int TileRows = 8;
constexpr double SamplesPerDegree = 30;
/// Metres of relief among neighbouring samples above which compression noise no longer matters.
constexpr float RuggedRelief = 400;
// A sample is a mean over some 3.7 km, and the source's compression smooths it further, so a summit that is narrower
// than that shows only the shoulders around it. What is lost grows with the height that a summit stands above the
// lowlands, and is less for a broad massif, whose shoulders stand high above the land beyond them. The two shares are
// a least-squares fit, in shares of the true heights, to the calibration peaks.
/// The share of its height above `LowlandMetres` that a summit is lifted by.
constexpr float LiftPerMetre = 0.345f;
constexpr float LowlandMetres = 900;
/// The share of the fall from the samples next to a summit to those two away by which its lift is lessened.
constexpr float BroadMassifShare = 0.239f;
/// Metres from a summit down to the lowest sample within four of it, between which a summit is lifted more and more:
/// a hump of a plateau, or of the compression's noise, is left as it is.
constexpr float ProminenceFrom = 400, ProminenceTo = 1000;
/// Samples about a summit within which it is the highest and its prominence is found.
constexpr int SummitReach = 1, ProminenceReach = 4;
/// Metres by which a sample on a ridge stands above the samples on both sides of it, along one of the four lines
/// through it, for it to be lifted as a summit too: some three steps of the source's heights among the high mountains,
/// well clear of the compression's noise. A summit's own sample is often a shoulder of a higher one that the smoothing
/// moved kilometres away, and its crest is as flattened as a summit's.
constexpr float RidgeRelief = 300;
/// Metres of lift below which a summit is left alone: less than a level of the baked heights.
constexpr float LeastLift = 20;
// The same smoothing fills the valleys between the ridges, so that a range shows as rounded dunes. Where the land is
// rugged, each sample that lies below the mean of those about it is lowered by a share of the difference, but never
// below the lowest sample near it, so that the floors of valleys, and the rivers on them, stay where the samples put
// them while their flanks steepen. Summits and crests are left to their lifts, which were fitted on the samples as
// they are. Flat land and plateaus, where the difference is the compression's noise, are left alone, and so is water,
// whose surface the samples give.
/// The share of a sample's depth below the mean of those about it by which it is lowered.
constexpr float DeepenShare = 2;
/// Metres of relief among the samples within two of one, between which valleys are deepened more and more.
constexpr float DeepenFrom = 500, DeepenTo = 1500;

std::array<float, 256> ReadScale(const Path& file) {
    std::array<float, 256> scale{};
    for (const auto& row : ReadCsv(file)) scale.at(std::stoi(row.at(0))) = std::max(0.f, std::stof(row.at(1)));
    return scale;
}

glm::dvec4 CatmullRomWeights(double t) {
    return 0.5 * glm::dvec4(((2 - t) * t - 1) * t, (3 * t - 5) * t * t + 2, ((4 - 3 * t) * t + 1) * t, (t - 1) * t * t);
}

/// Metres above the sea at a place, between the samples about it.
double Interpolated(const Raster<float>& metres, Place place) {
    const Point at = Point(place.Longitude + 180, 90 - place.Latitude) * SamplesPerDegree - 0.5;
    const glm::ivec2 cell = glm::floor(at);
    const glm::dvec4 across = CatmullRomWeights(at.x - cell.x), down = CatmullRomWeights(at.y - cell.y);
    double sum = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) sum += across[i] * down[j] * metres(cell.x + i - 1, cell.y + j - 1);
    return std::max(0.0, sum);
}

} // namespace

Elevation::Elevation(const Sources& sources)
    : metres(TileColumns * TileSize, TileRows * TileSize), shaped(metres.Width(), metres.Height()) {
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
    FindSummits();
    DeepenValleys();
}

// The tiles are JPEG, whose ringing would pock every plain, so plains are blurred.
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
            metres(x, y) = glm::mix(blurred, raw(x, y), rugged);
        }
    }
}

// The mean about a sample is weighted as a binomial over five samples each way.
void Elevation::DeepenValleys() {
    constexpr std::array<float, 5> Weights = {1 / 16.f, 4 / 16.f, 6 / 16.f, 4 / 16.f, 1 / 16.f};
    Progress progress("Deepening valleys", std::size_t(metres.Height()));
    Raster<float> across(metres.Width(), metres.Height()), lows = across, highs = across;
    for (int y = 0; y < metres.Height(); ++y) {
        for (int x = 0; x < metres.Width(); ++x) {
            float mean = 0, lowest = metres(x, y), highest = lowest;
            for (int d = -2; d <= 2; ++d) {
                const float sample = metres(x + d, y);
                mean += Weights[d + 2] * sample;
                lowest = std::min(lowest, sample);
                highest = std::max(highest, sample);
            }
            across(x, y) = mean;
            lows(x, y) = lowest;
            highs(x, y) = highest;
        }
    }
    for (int y = 0; y < metres.Height(); ++y, progress.Step()) {
        for (int x = 0; x < metres.Width(); ++x) {
            float mean = 0, lowest = lows(x, y), highest = highs(x, y);
            for (int d = -2; d <= 2; ++d) {
                mean += Weights[d + 2] * across(x, y + d);
                lowest = std::min(lowest, lows(x, y + d));
                highest = std::max(highest, highs(x, y + d));
            }
            const float share = DeepenShare * glm::smoothstep(DeepenFrom, DeepenTo, highest - lowest);
            shaped(x, y) = std::max(lowest, metres(x, y) + share * std::min(0.f, metres(x, y) - mean));
        }
    }
}

namespace {

/// Whether a sample is the highest of those within `SummitReach`. Of equal samples, the first in the raster is taken.
bool IsSummit(const Raster<float>& metres, glm::ivec2 at) {
    for (int dy = -SummitReach; dy <= SummitReach; ++dy) {
        for (int dx = -SummitReach; dx <= SummitReach; ++dx) {
            const float other = metres[at + glm::ivec2(dx, dy)];
            const bool earlier = dy < 0 || (dy == 0 && dx < 0);
            if (other > metres[at] || (earlier && other == metres[at])) return false;
        }
    }
    return true;
}

/// Whether a sample is the crest of a ridge: it stands well above the samples on either side of it along some line.
bool IsRidge(const Raster<float>& metres, glm::ivec2 at) {
    const std::array<glm::ivec2, 4> lines = {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1), glm::ivec2(1, -1)};
    const float top = metres[at];
    return std::ranges::any_of(
        lines, [&](glm::ivec2 across) { return top - (metres[at - across] + metres[at + across]) / 2 > RidgeRelief; });
}

/// Where, in samples from the middle of its own, a summit's top lies: at the top of a parabola through it and the
/// samples on either side, at most half a sample away.
Point Apex(const Raster<float>& metres, glm::ivec2 at) {
    const auto along = [&](glm::ivec2 step) {
        const double before = metres[at - step], top = metres[at], after = metres[at + step];
        const double bend = before - 2 * top + after;
        return bend < 0 ? std::clamp((before - after) / (2 * bend), -0.5, 0.5) : 0.0;
    };
    return {along({1, 0}), along({0, 1})};
}

/// The mean of the samples on the square ring `reach` away from a sample.
float RingMean(const Raster<float>& metres, glm::ivec2 at, int reach) {
    float sum = 0;
    for (int d = -reach; d < reach; ++d) {
        sum += metres[at + glm::ivec2(d, -reach)] + metres[at + glm::ivec2(reach, d)];
        sum += metres[at + glm::ivec2(-d, reach)] + metres[at + glm::ivec2(-reach, -d)];
    }
    return sum / float(8 * reach);
}

/// Metres by which a summit is lifted, from the samples about it.
float LiftOf(const Raster<float>& metres, glm::ivec2 at) {
    const float top = metres[at];
    float lowest = top;
    for (int dy = -ProminenceReach; dy <= ProminenceReach; ++dy)
        for (int dx = -ProminenceReach; dx <= ProminenceReach; ++dx)
            lowest = std::min(lowest, metres[at + glm::ivec2(dx, dy)]);
    const float shoulders = RingMean(metres, at, 1) - RingMean(metres, at, 2);
    const float lift = LiftPerMetre * (top - LowlandMetres) - BroadMassifShare * shoulders;
    return std::max(0.f, lift) * glm::smoothstep(ProminenceFrom, ProminenceTo, top - lowest);
}

} // namespace

void Elevation::FindSummits() {
    for (int y = 0; y < metres.Height(); ++y) {
        for (int x = 0; x < metres.Width(); ++x) {
            if (metres(x, y) <= LowlandMetres) continue;
            if (!IsSummit(metres, {x, y}) && !IsRidge(metres, {x, y})) continue;
            if (const float lift = LiftOf(metres, {x, y}); lift >= LeastLift) {
                const Point degrees = (Point(x + 0.5, y + 0.5) + Apex(metres, {x, y})) / SamplesPerDegree;
                summits.push_back({{90 - degrees.y, degrees.x - 180}, metres(x, y) + lift});
            }
        }
    }
}

double Elevation::At(Place place) const {
    return Interpolated(shaped, place);
}

double Elevation::MeanAt(Place place) const {
    return Interpolated(metres, place);
}

} // namespace torvane::baker
