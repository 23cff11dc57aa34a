#include "levels/CompetitionScores.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "levels/competition/LandingRecords.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// Every entry of the Islands, the Canyon, the lessons and the competition, flown by the test pilot from its briefing
/// to its result. A flight that the pilot cannot finish is one that a player meets too: a runway that drops the
/// aircraft, a glide that falls short, a wingman who leads above the radar.
class FlownEntryTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FlownEntryTest, IsWonAndKeepsItsRecord) {
    const std::string entry(GetParam());
    Sortie sortie(game, {.Entry = entry});
    ASSERT_EQ(sortie.Fly(), Sortie::Result::Win) << sortie.Report(0) << "\n" << Level::ActiveLevel->EndMessage;

    // Leaving the result, or the end coming twice, records nothing more.
    Level::ActiveLevel->Win();
    Level::ActiveLevel->GameOver();

    const PlayBox& box = *PlayBox::Find(entry);
    if (box.playBoxType == PlayBox::PlayBoxType::FreeFlight) return;
    if (box.playBoxType == PlayBox::PlayBoxType::Competition) {
        EXPECT_EQ(LandingRecords::Attempts(), 1);
        EXPECT_THAT(CompetitionScores::Load(), testing::ElementsAre(testing::Gt(0)));
        return;
    }
    PlayBox::LoadPlayBoxes();
    EXPECT_GT(PlayBox::Find(entry)->record, 0) << "a win that stored no record";
}

INSTANTIATE_TEST_SUITE_P(Entries, FlownEntryTest,
                         testing::Values("9902", "0001", "0002", "0003", "0004", "0005", "0006", "0125", "0126", "0127",
                                         "0128", "0129", "0130", "0101", "0102", "0103", "0104", "0105", "0106", "0225",
                                         "0226", "0227", "0228", "0229", "0230", "0201", "0202", "0203", "0204", "0205",
                                         "0206"),
                         [](const auto& info) { return "Entry" + std::string(info.param); });

} // namespace
} // namespace torvane
