#include "world/WorldGrid.h"
#include "world/WorldHeights.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <queue>
#include <set>
#include <sstream>

namespace torvane {
namespace {

struct Spot {
    std::string Name;
    float Latitude, Longitude; ///< Degrees.
    float Metres = 0;          ///< The summit's true height.
};

/// The equator's length, metres.
constexpr float EquatorMetres = 40075017.0f;

Vec2 PixelOf(const Spot& spot) {
    return {WorldGrid::CalculatePixelFromLongitude(spot.Longitude),
            WorldGrid::CalculatePixelFromLatitude(spot.Latitude)};
}

/// The baked ground within `radius` metres of a spot: the 3 × 3 quadros about it, and its pixels a metre.
struct Around {
    explicit Around(const Spot& spot)
        : Middle(PixelOf(spot)), Heights(glm::ivec2(glm::floor(Middle / float(WorldGrid::QuadroPixels))) - 1, 3),
          PixelsPerMetre(float(WorldGrid::Width) / (EquatorMetres * std::cos(spot.Latitude * DegToRad))) {}

    template <class Visit>
    void ForEachPixel(float radius, Visit visit) const {
        const int reach = CeilToInt(radius * PixelsPerMetre);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (Length(Vec2(dx, dy)) <= radius * PixelsPerMetre) {
                    const glm::ivec2 pixel = glm::ivec2(glm::floor(Middle)) + glm::ivec2(dx, dy);
                    visit(Heights.Sample(Vec2(pixel) + 0.5f), pixel);
                }
    }

    /// The baked ground's metres above the sea at a pixel of the grid.
    float MetresAt(glm::ivec2 pixel) const {
        return Heights.Sample(Vec2(pixel) + 0.5f).Height * WorldHeights::Range - WorldHeights::SeaLevel;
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
        Around(river).ForEachPixel(
            Reach, [&](const GroundSample& sample, glm::ivec2) { wettest = std::max(wettest, sample.Water); });
        EXPECT_GT(wettest, 0.5f) << river.Name;
    }
}

/// The pixel of the grid whose water is deepest within `reach` metres of a spot.
glm::ivec2 WettestPixel(const Around& around, float reach) {
    glm::ivec2 wettest = glm::floor(around.Middle);
    float deepest = 0;
    around.ForEachPixel(reach, [&](const GroundSample& sample, glm::ivec2 pixel) {
        if (sample.Water > deepest) deepest = sample.Water, wettest = pixel;
    });
    return wettest;
}

// Stretches of the great rivers, from upstream down, some through gorges: water must run from one end to the other
// through pixels that share a side, never climbing.
TEST(Relief, GreatRiversRunDownhillUnbroken) {
    const std::pair<Spot, Spot> Stretches[] = {
        {{"Amazon below Manaus", -3.15f, -59.50f}, {"Amazon at Itacoatiara", -3.16f, -58.42f}},
        {{"Amazon at Obidos", -1.93f, -55.52f}, {"Amazon at Almeirim", -1.56f, -52.57f}},
        {{"Mississippi at Pointe a la Hache", 29.57f, -89.80f}, {"Mississippi at Venice", 29.27f, -89.35f}},
        // Past the level ground of the airports at New Orleans.
        {{"Mississippi at New Orleans", 29.95f, -90.05f}, {"Mississippi at Pointe a la Hache", 29.57f, -89.80f}},
        {{"Rhine at Mainz", 50.00f, 8.27f}, {"Rhine at Cologne", 50.94f, 6.97f}},
        {{"Danube at Belgrade", 44.82f, 20.45f}, {"Danube at Drobeta", 44.63f, 22.66f}},
    };
    constexpr float Reach = 3000;   // Metres about each end.
    constexpr int MostPixels = 300; // From the upstream end: the heights loaded about it.
    for (const auto& [upstream, downstream] : Stretches) {
        const Around around(upstream);
        const glm::ivec2 start = WettestPixel(around, Reach), goal = WettestPixel(Around(downstream), Reach);
        const auto sample = [&](glm::ivec2 pixel) { return around.Heights.Sample(Vec2(pixel) + 0.5f); };
        std::set<std::pair<int, int>> seen{{start.x, start.y}};
        std::queue<glm::ivec2> front({start});
        bool reached = false;
        for (; !front.empty() && !reached; front.pop()) {
            const glm::ivec2 at = front.front();
            reached = at == goal;
            for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                const glm::ivec2 next = at + step;
                if (glm::any(glm::greaterThan(glm::abs(next - start), glm::ivec2(MostPixels)))) continue;
                const GroundSample ahead = sample(next);
                if (ahead.Water < 0.5f || ahead.Height > sample(at).Height || !seen.insert({next.x, next.y}).second)
                    continue;
                front.push(next);
            }
        }
        EXPECT_TRUE(reached) << upstream.Name << " to " << downstream.Name;
    }
}

// The Nile from Asyut to Cairo is far narrower than a pixel of the grid: across it, each row of pixels is all water
// in about one, and the pixels that its line only clips are wet enough to keep it whole but no more.
TEST(Relief, NarrowRiversAreAPixelWide) {
    const Spot south{"Nile at Asyut", 27.5f, 30.6f}, north{"Nile below Cairo", 29.9f, 31.4f};
    const Around around(
        {"Nile at Minya", (south.Latitude + north.Latitude) / 2, (south.Longitude + north.Longitude) / 2});
    const glm::ivec2 first = glm::floor(PixelOf(south)), last = glm::floor(PixelOf(north));
    constexpr float AllWater = 0.99f, MostAllWaterPerRow = 1.1f;
    int allWater = 0;
    for (int y = first.y; y <= last.y; ++y) {
        float wettest = 0;
        for (int x = first.x; x <= last.x; ++x) {
            const float water = around.Heights.Sample(Vec2(x, y) + 0.5f).Water;
            wettest = std::max(wettest, water);
            allWater += water >= AllWater;
        }
        EXPECT_GE(wettest, 0.5f) << "row " << y;
    }
    EXPECT_LE(float(allWater) / float(last.y - first.y + 1), MostAllWaterPerRow);
}

/// The lowest baked ground within a pixel of a spot, metres above the sea, and whether any of it is water.
std::pair<float, bool> LowestAbout(const Spot& spot) {
    const Around around(spot);
    float lowest = INFINITY;
    bool wet = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const glm::ivec2 pixel = glm::ivec2(glm::floor(around.Middle)) + glm::ivec2(dx, dy);
            lowest = std::min(lowest, around.MetresAt(pixel));
            wet |= around.Heights.Sample(Vec2(pixel) + 0.5f).Water > 0.5f;
        }
    }
    return {lowest, wet};
}

// Lakes among steep mountains, at their surfaces: the deepening of the valleys about them must not lower them.
TEST(Relief, MountainLakesLieAtTheirSurfaces) {
    const Spot Lakes[] = {
        {"Teletskoye", 51.6f, 87.65f, 434},    {"Sayano-Shushenskoye", 52.4f, 92.4f, 540},
        {"Lago Maggiore", 45.95f, 8.65f, 193}, {"Lake Geneva", 46.45f, 6.55f, 372},
        {"Lake Tahoe", 39.1f, -120.04f, 1897}, {"Titicaca", -15.8f, -69.4f, 3812},
        {"Issyk-Kul", 42.45f, 77.2f, 1607},
    };
    constexpr float Tolerance = 150; // Metres: four levels of the baked heights.
    for (const Spot& lake : Lakes) {
        const auto [lowest, wet] = LowestAbout(lake);
        EXPECT_TRUE(wet) << lake.Name;
        EXPECT_NEAR(lowest, lake.Metres, Tolerance) << lake.Name;
    }
}

// Towns on the floors of deep Alpine valleys: the smoothing of the samples fills such valleys, and the bake deepens
// them again, so that the lowest ground about each stands near the town's height.
TEST(Relief, DeepValleysAreNotFilled) {
    const Spot Valleys[] = {
        {"Zermatt", 46.02f, 7.75f, 1608}, {"Chamonix", 45.92f, 6.87f, 1035}, {"Lauterbrunnen", 46.59f, 7.91f, 795},
        {"Martigny", 46.10f, 7.07f, 471}, {"Aosta", 45.74f, 7.32f, 583},     {"Visp", 46.29f, 7.88f, 650},
    };
    constexpr float HighestAbove = 350; // Metres above the town.
    for (const Spot& valley : Valleys)
        EXPECT_LE(LowestAbout(valley).first - valley.Metres, HighestAbove) << valley.Name;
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
        const Around around(summit);
        around.ForEachPixel(
            Reach, [&](const GroundSample&, glm::ivec2 pixel) { highest = std::max(highest, around.MetresAt(pixel)); });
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
    ExpectSummitsStandTall("tests/world/summits.csv", 15);
}

// The peaks that the lifting of summits was tuned on.
TEST(Relief, CalibrationPeaksStandAtTheirHeights) {
    ExpectSummitsStandTall("tests/world/calibration-peaks.csv", 58);
}

// Flat ground, high on plateaus or low by the sea, where no summit stands: the lifting of summits and ridges must leave
// it alone, so that no pixel stands as a spike above the eight around it.
TEST(Relief, FlatGroundHasNoSpikes) {
    struct Box {
        std::string Name;
        float South, North, West, East; ///< Degrees.
    };
    const Box Boxes[] = {
        {"High Plains", 38, 40, -104, -101},
        {"Mongolian steppe", 46, 48, 110, 114},
        {"Salar de Uyuni", -20.5f, -20, -67.9f, -67.1f},
        {"Dutch coast", 52, 53.5f, 4, 6.5f},
        {"Texas coast", 27.5f, 29.5f, -97.5f, -95},
        {"Nullarbor coast", -32, -31, 127, 131},
    };
    constexpr float HighestAboveAround = 150; // Metres above the mean of the eight pixels about one.
    for (const Box& box : Boxes) {
        const Around around({box.Name, (box.South + box.North) / 2, (box.West + box.East) / 2});
        const glm::ivec2 first = glm::floor(PixelOf({box.Name, box.South, box.West}));
        const glm::ivec2 last = glm::floor(PixelOf({box.Name, box.North, box.East}));
        float highest = 0;
        for (int y = first.y + 1; y < last.y; ++y) {
            for (int x = first.x + 1; x < last.x; ++x) {
                float around8 = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0) around8 += around.MetresAt({x + dx, y + dy}) / 8;
                highest = std::max(highest, around.MetresAt({x, y}) - around8);
            }
        }
        EXPECT_LE(highest, HighestAboveAround) << box.Name;
    }
}

} // namespace
} // namespace torvane
