#include "world/terrain/GroundMix.h"

#include <gmock/gmock.h>

namespace torvane {
namespace {

TEST(GroundMix, FollowsHeightSlopeWaterAndCities) {
    // Shares: ground, forest, peak, city, water, airport.
    const std::pair<GroundCell, GroundMix> cases[] = {
        {{.Height = 500, .City = 0.25f}, {{0.75f, 0, 0, 0.25f}}},
        {{.Height = 500, .Slope = 13, .City = 0.25f}, {{0, 1}}},
        {{.Height = 1000, .Slope = 15, .City = 0.25f}, {{0, 0.75f, 0, 0.25f}}},
        {{.Height = 1000, .Slope = 16}, {{0, 0, 1}}},
        {{.Height = 2000, .Slope = 30, .City = 0.25f}, {{0, 0, 0.75f, 0.25f}}},
        {{.Water = 0.55f, .Noise = 0.5f}, {{0, 0, 0, 0, 1}}},
        // The bank of part-water cells is the land beside them, never a rim of rock.
        {{.Height = 500, .Water = 0.55f, .City = 0.25f, .Noise = 0}, {{0.75f, 0, 0, 0.25f}}},
        {{.Height = 1500, .Slope = 5, .Water = 0.3f, .Noise = 0.5f}, {{0, 1}}},
        {{.Slope = 6, .Water = 1}, {{1}}}};
    for (const auto& [cell, expected] : cases)
        EXPECT_EQ(GroundMix::Of(cell).Shares, expected.Shares) << cell.Height << " m, " << cell.Slope << " degrees";
}

} // namespace
} // namespace torvane
