#include "sortie/KeyTaps.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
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

/// A tap's answer follows how long the key was held, not how many frames saw it.
TEST(KeyTaps, AnswerAlikeAtEveryFrameRate) {
    std::vector<KeyTap> atFifty;
    {
        ThrowawayGame game;
        atFifty = TapFlightKeys(game, "F18");
    }
    for (const float fps : {20.0f, 30.0f, 60.0f}) {
        ThrowawayGame game;
        const std::vector<KeyTap> taps = TapFlightKeys(game, "F18", fps);
        ASSERT_EQ(taps.size(), atFifty.size());
        for (size_t i = 0; i < taps.size(); ++i)
            EXPECT_NEAR(taps[i].Degrees, atFifty[i].Degrees, 0.1f + 0.03f * atFifty[i].Degrees)
                << fps << " fps, " << taps[i].Axis << " " << taps[i].TapSeconds << " s";
    }
}

} // namespace
} // namespace torvane
