/*
 * Checks the landing competition from single score to achievements. A landing is turned into
 * points by entry, wire and time, the points go into a stored list of ten whose sum is the total,
 * and the landings are counted by kind to drive the achievements. The tests that look into the
 * settings directly build their keys with Own.
 */
#include "engine/platform/Settings.h"
#include "game/services/GameServices.h"
#include "levels/CompetitionScores.h"
#include "levels/competition/LandingRecords.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace torvane {
namespace {

using CompetitionTest = GameTest;
using testing::ElementsAre;

// The records are stored per player, with the player's id appended to the key.
std::string Own(std::string_view key) {
    return fmt::format("{}{}", key, GameServices::PlayerId());
}

TEST_F(CompetitionTest, ALandingIsWorthItsWireLessTenPointsAWholeSecond) {
    struct Case {
        std::string_view entry;
        int wire;
        float seconds;
        int points;
    };
    // For wire 3, 45.2 s counts as 45 and costs 450 of 10000, leaving 9550. In the same way 10.99
    // s costs wire 1 just 100 of its 5000. Wires outside the range, such as 5 and -1, score
    // nothing, and the entry matters too: 0101 gives 5000 for the wire that starts at 10000 in
    // 9902.
    for (const Case& c : {Case{"9902", 3, 45.2f, 9550},
                          {"9902", 3, 62.7f, 9380},
                          {"9902", 0, 400, 0},
                          {"9902", 1, 10.99f, 4900},
                          {"9902", 4, 0, 5000},
                          {"9902", 2, 0, 7500},
                          {"9902", 5, 1, 0},
                          {"9902", -1, 0, 0},
                          {"0101", 3, 0, 5000}}) {
        SCOPED_TRACE(fmt::format("{} wire {} after {} s", c.entry, c.wire, c.seconds));
        EXPECT_EQ(CompetitionScores::Landing(c.entry, c.wire, c.seconds).Points(), c.points);
    }
}

TEST_F(CompetitionTest, TheLastTenScoresMakeTheTotalAndTheBestIsKept) {
    EXPECT_TRUE(LandingRecords::AddLanding(3, 9550));
    EXPECT_EQ(LandingRecords::BestTotal(), 9550);
    // A failure enters the list as a zero. The total stays at 9550, so it is no new best, but it
    // counts as an attempt.
    EXPECT_FALSE(LandingRecords::AddFailure());
    EXPECT_EQ(LandingRecords::Attempts(), 2);
    EXPECT_EQ(LandingRecords::Landings(3), 1);
    EXPECT_EQ(LandingRecords::Landings(LandingRecords::Airbase), 0);

    // With the 9550 and the zero these nine make eleven scores, so the last one pushes out the
    // first. Just before that the sum was 9550 + 0 + 1 + ... + 8 = 9586, which remains the best.
    for (int points = 1; points <= 9; ++points) LandingRecords::AddLanding(0, points);
    EXPECT_THAT(CompetitionScores::Load(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)) << "the oldest gives way";
    EXPECT_EQ(CompetitionScores::Total(), 45);
    EXPECT_EQ(LandingRecords::BestTotal(), 9550 + 36) << "the highest the sum reached, before the 9550 gave way";
    EXPECT_EQ(LandingRecords::Landings(LandingRecords::Airbase), 9);

    // A gap in the stored list is filled first, and what lies beyond it still counts.
    Settings::Delete(Own("LandScore3"));
    // The keys count from one, so LandScore3 held the third score, a 2.
    EXPECT_EQ(CompetitionScores::Total(), 45 - 2);
    CompetitionScores::Add(100);
    EXPECT_EQ(Settings::GetInt(Own("LandScore3")), 100);
    EXPECT_EQ(CompetitionScores::Total(), 45 - 2 + 100);
}

TEST_F(CompetitionTest, AchievementsGrowWithTheLandingsOfTheirKind) {
    LandingRecords::AddLanding(2, 7000);
    // The value is a percentage of the number in the key: one landing is 100% of 1, 10% of 10, 4%
    // of 25 and 1% of 100.
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LNDCAR1")), 100);
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LNDCAR10")), 10);
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LNDCAR25")), 4);
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LNDCAR100")), 1);
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LND1")), 0) << "a wire is no airbase landing";

    // Adds 24 landings spread over wires 1 to 4, which makes 25 with the first. They earn no
    // points, yet they count.
    for (int i = 1; i < 25; ++i) LandingRecords::AddLanding(1 + i % 4, 0);
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LNDCAR25")), 100);
    EXPECT_EQ(Settings::GetFloat(Own("ACH_LNDCAR100")), 25);
}

} // namespace
} // namespace torvane
