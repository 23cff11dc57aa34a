#include "aircraft/Aircraft.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// The free flights that no catalogue entry names, each from an entry made for it: each sets its scene and reaches
/// open flight, which the test pilot then leaves as a player would.
class FreeFlightKindTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(FreeFlightKindTest, StartsAndReachesOpenFlight) {
    Sortie sortie(game, {.Level = std::string(GetParam())});
    const Level& level = *Level::ActiveLevel;
    sortie.FlyUntil([&] { return level.LevelTime > 30; });
    EXPECT_FALSE(IsCrash(level.ActiveAircraft->Stato)) << sortie.Report(0);
    if (GetParam() == "scenario") {
        EXPECT_FALSE(level.HasEnded()) << "a scenario has no steps to end it";
        return;
    }
    EXPECT_EQ(sortie.Fly(), Sortie::Result::Win) << sortie.Report(0);
    EXPECT_FALSE(Master::SelectedPlayBox->score > 0) << "a free flight keeps no record";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FreeFlightKindTest,
                         testing::Values("carriertakeofftaxi", "airportlanding", "airportlanding1", "freeflight",
                                         "flyover", "scenario"));

} // namespace
} // namespace torvane
