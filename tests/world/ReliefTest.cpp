#include "world/WorldGrid.h"
#include "world/WorldHeights.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace torvane {
namespace {

struct Spot {
    std::string_view Name;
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
    constexpr Spot Rivers[] = {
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

} // namespace
} // namespace torvane
