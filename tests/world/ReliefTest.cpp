#include "world/WorldGrid.h"
#include "world/WorldHeights.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace torvane {
namespace {

struct Spot {
    std::string Name;
    float Latitude, Longitude; ///< Degrees.
    float Metres = 0;          ///< The summit's true height.
};

Vec2 PixelOf(const Spot& spot) {
    return {WorldGrid::CalculatePixelFromLongitude(spot.Longitude),
            WorldGrid::CalculatePixelFromLatitude(spot.Latitude)};
}

/// The baked ground within `radius` metres of a spot: the 3 × 3 quadros about it, and its pixels a metre.
struct Around {
    explicit Around(const Spot& spot)
        : Middle(PixelOf(spot)), Heights(glm::ivec2(glm::floor(Middle / float(WorldGrid::QuadroPixels))) - 1, 3),
          PixelsPerMetre(float(WorldGrid::Width) / (40075017 * std::cos(spot.Latitude * DegToRad))) {}

    template <class Visit>
    void ForEachPixel(float radius, Visit visit) const {
        const int reach = CeilToInt(radius * PixelsPerMetre);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (Length(Vec2(dx, dy)) <= radius * PixelsPerMetre)
                    visit(Heights.Sample(glm::floor(Middle) + Vec2(dx, dy) + 0.5f));
    }

    Vec2 Middle;
    WorldHeights Heights;
    float PixelsPerMetre;
};

// Places on the great rivers, mid-stream: each must be water within a pixel of the grid, some 2.4 km at the equator.
TEST(Relief, GreatRiversAreWater) {
    const Spot Rivers[] = {
        {"Rio Negro above Manaus", -3.05f, -60.45f}, {"Amazon below Manaus", -3.15f, -59.50f},
        {"Amazon at Itacoatiara", -3.16f, -58.42f},  {"Amazon at Obidos", -1.93f, -55.52f},
        {"Amazon at Almeirim", -1.56f, -52.57f},     {"Nile at Cairo", 30.05f, 31.225f},
        {"Mississippi at Venice", 29.27f, -89.35f},  {"Mississippi at New Orleans", 29.95f, -90.05f},
    };
    constexpr float Reach = 3000; // Metres about the place.
    for (const Spot& river : Rivers) {
        float wettest = 0;
        Around(river).ForEachPixel(Reach,
                                   [&](const GroundSample& sample) { wettest = std::max(wettest, sample.Water); });
        EXPECT_GT(wettest, 0.5f) << river.Name;
    }
}

/// Summits from a table of name, latitude, longitude and true height in metres, led by a line of headings.
std::vector<Spot> ReadSummits(const std::string& file) {
    std::ifstream in(file);
    std::vector<Spot> summits;
    std::string line;
    for (std::getline(in, line); std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name, latitude, longitude, metres;
        std::getline(fields, name, ',');
        std::getline(fields, latitude, ',');
        std::getline(fields, longitude, ',');
        std::getline(fields, metres, ',');
        summits.push_back({name, std::stof(latitude), std::stof(longitude), std::stof(metres)});
    }
    return summits;
}

/// The highest baked ground within 5 km of each summit, in metres above the sea, against the summit's true height. The
/// source is too coarse to restore every summit: some stand too low, but none may stand as a spike far above its
/// height.
void ExpectSummitsStandTall(const std::string& file, int leastWithinATenth) {
    constexpr float Reach = 5000;        // Metres about the summit.
    constexpr float Tolerance = 0.1f;    // Of the true height.
    constexpr float HighestOver = 0.25f; // Of the true height.
    const std::vector<Spot> summits = ReadSummits(file);
    ASSERT_FALSE(summits.empty()) << file;
    int within = 0;
    for (const Spot& summit : summits) {
        float highest = 0;
        Around(summit).ForEachPixel(Reach, [&](const GroundSample& sample) {
            highest = std::max(highest, sample.Height * WorldHeights::Range - WorldHeights::SeaLevel);
        });
        const float error = highest / summit.Metres - 1;
        within += std::abs(error) <= Tolerance;
        fmt::print("{:20} {:6.0f} m of {:6.0f} m, {:+5.1f} %\n", summit.Name, highest, summit.Metres, error * 100);
        EXPECT_LE(error, HighestOver) << summit.Name;
    }
    fmt::print("{} of {} within a tenth\n", within, summits.size());
    EXPECT_GE(within, leastWithinATenth);
}

// Twenty well-known summits all over the world, which the bake is never tuned on.
TEST(Relief, SummitsStandAtTheirHeights) {
    ExpectSummitsStandTall("tests/world/summits.csv", 12);
}

// The peaks that the lifting of summits was tuned on.
TEST(Relief, CalibrationPeaksStandAtTheirHeights) {
    ExpectSummitsStandTall("tests/world/calibration-peaks.csv", 32);
}

} // namespace
} // namespace torvane
