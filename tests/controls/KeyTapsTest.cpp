#include "sortie/KeyTaps.h"
#include "game/AircraftItem.h"
#include "game/Master.h"
#include "sortie/ThrowawayGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace torvane {
namespace {

std::vector<std::string> Types() {
    const ThrowawayGame game;
    std::vector<std::string> types;
    types.reserve(Master::AircraftsAvailable.size());
    for (const AircraftItem* item : Master::AircraftsAvailable) types.push_back(item->ID);
    return types;
}

/// Each type, its flight keys tapped for longer and longer from level flight at 250 kn: every tap moves the nose, a
/// longer one more, a short roll tap banks a few degrees whatever the type, and the turn stops soon after the key
/// comes up.
TEST(KeyTaps, MeterEveryAxisOfEveryType) {
    constexpr float ShortRoll = 0.12f;
    for (const std::string& type : Types()) {
        ThrowawayGame game;
        std::map<std::string, std::vector<KeyTap>> byAxis;
        for (const KeyTap& tap : TapFlightKeys(game, type)) byAxis[tap.Axis].push_back(tap);
        ASSERT_EQ(byAxis.size(), 3);
        const auto shortRoll = std::ranges::find(byAxis["roll"], ShortRoll, &KeyTap::TapSeconds);
        ASSERT_NE(shortRoll, byAxis["roll"].end());
        EXPECT_THAT(shortRoll->Degrees, testing::AllOf(testing::Ge(3), testing::Le(12))) << type;
        for (const auto& [axis, taps] : byAxis) {
            SCOPED_TRACE(type);
            SCOPED_TRACE(axis);
            EXPECT_GE(taps.front().Degrees, 1);
            for (size_t i = 1; i < taps.size(); ++i) EXPECT_GT(taps[i].Degrees, taps[i - 1].Degrees) << i;
            for (const KeyTap& tap : taps) EXPECT_LE(tap.SettleSeconds, 0.6f) << tap.TapSeconds;
        }
    }
}

} // namespace
} // namespace torvane
