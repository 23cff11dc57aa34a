#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "aircraft/tankers/E767.h"
#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/Units.h"
#include "controls/ControlPanelManager.h"
#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"
#include "levels/CompetitionScores.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "levels/competition/LandingRecords.h"
#include "levels/missions/CanyonMissions.h"
#include "levels/missions/Level_Mission.h"
#include "levels/steps/ControlNames.h"
#include "levels/steps/LevelStep.h"
#include "menus/flight/MenuViewResult.h"
#include "menus/framework/MenuMaster.h"
#include "menus/framework/MenuView.h"
#include "sortie/Sortie.h"
#include "support/Catalogue.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// Every entry of the catalogue, flown by the test pilot from its briefing to its result. A flight that the pilot
/// cannot finish is one that a player meets too: a runway that drops the aircraft, a glide that falls short, a wingman
/// who leads above the radar.
class FlownEntryTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(FlownEntryTest, IsWonAndKeepsItsRecord) {
    const std::string entry = GetParam();
    Sortie sortie(game, {.Entry = entry});
    ASSERT_EQ(sortie.Fly(), Sortie::Result::Win) << sortie.Report(0) << "\n" << Level::ActiveLevel->EndMessage;

    // Leaving the result, or the end coming twice, records nothing more.
    Level::ActiveLevel->Win();
    Level::ActiveLevel->GameOver();

    const PlayBox& box = *PlayBox::Find(entry);
    // Free flights and the flights over the real world keep no record.
    if (box.playBoxType == PlayBox::PlayBoxType::FreeFlight || box.playBoxType == PlayBox::PlayBoxType::FlightSimulator)
        return;
    if (box.playBoxType == PlayBox::PlayBoxType::Competition) {
        EXPECT_EQ(LandingRecords::Attempts(), 1);
        EXPECT_THAT(CompetitionScores::Load(), testing::ElementsAre(testing::Gt(0)));
        return;
    }
    PlayBox::LoadPlayBoxes();
    EXPECT_GT(PlayBox::Find(entry)->record, 0) << "a win that stored no record";
}

INSTANTIATE_TEST_SUITE_P(Entries, FlownEntryTest, testing::ValuesIn(CatalogueEntries()),
                         [](const auto& info) { return "Entry" + info.param; });

TEST(FlownEntries, AreTheEntriesThatTheGameLoads) {
    const ThrowawayGame game;
    std::vector<std::string> loaded;
    std::ranges::transform(PlayBox::PlayBoxes, std::back_inserter(loaded), [](const auto& box) { return box->ID; });
    EXPECT_EQ(loaded, CatalogueEntries());
}

/// The lessons and the carrier's flights, flown by the pilot of a player's limits: late sight, five decisions a second
/// and the keys alone. One that it cannot finish is one that a new player cannot finish either.
class HandFlownEntryTest : public GameTest, public testing::WithParamInterface<std::tuple<std::string_view, float>> {};

TEST_P(HandFlownEntryTest, IsWon) {
    const auto [entry, fps] = GetParam();
    Sortie sortie(game, {.Entry = std::string(entry), .Fps = fps, .Pilot = "human"});
    EXPECT_EQ(sortie.Fly(), Sortie::Result::Win) << sortie.Report(0) << "\n" << Level::ActiveLevel->EndMessage;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HandFlownEntryTest,
    testing::Combine(testing::Values("0001", "0002", "0003", "0004", "0005", "0006", "0125", "0126", "0127"),
                     testing::Values(50.0f, 20.0f)),
    [](const auto& info) { return fmt::format("Entry{}At{}", std::get<0>(info.param), std::get<1>(info.param)); });

TEST(FlownMission, ItsRecordSurvivesARestartAndNextFliesTheFollowingMission) {
    const TemporaryFolder profile;
    float record = 0;
    std::string next;
    {
        ThrowawayGame game({.DataFolder = profile.Path});
        Sortie sortie(game, {.Entry = "0101"});
        ASSERT_EQ(sortie.Fly(), Sortie::Result::Win);
        const auto shown = [] { return MenuMaster::instance->ActiveMenuView->Object().Name; };
        for (int second = 0; second < 20 && shown() != "Win"; ++second) game.Advance(1);
        ASSERT_EQ(shown(), "Win");
        next = PlayBox::Find("0101")->nextID;
        ASSERT_FALSE(next.empty());

        const auto& view = dynamic_cast<const MenuViewWin&>(*MenuMaster::instance->ActiveMenuView);
        for (int second = 0; second < 10 && !view.BtnNext->Object().IsActive(); ++second) game.Advance(1);
        ASSERT_TRUE(view.BtnNext->Object().IsActive() && view.BtnNext->Enabled());
        InputFeed::MoveMouse(Pointer::ScreenPoint(view.BtnNext->Object()));
        InputFeed::SetMouseButton(MouseButton::Left, true);
        game.Advance(0.1f);
        InputFeed::SetMouseButton(MouseButton::Left, false);
        for (int second = 0; second < 20 && (Master::GameState == eGameState::WIN || !Level::ActiveLevel); ++second)
            game.Advance(1);
        EXPECT_EQ(Master::SelectedPlayBox->ID, next);
        EXPECT_NE(Master::GameState, eGameState::WIN) << "the next mission never started";
        PlayBox::LoadPlayBoxes();
        record = PlayBox::Find("0101")->record;
        ASSERT_GT(record, 0);
    }
    ThrowawayGame game({.DataFolder = profile.Path});
    PlayBox::LoadPlayBoxes();
    EXPECT_EQ(PlayBox::Find("0101")->record, record);
}

TEST(FlownMission, AMissionFlownLowMarksAHeightUnderItsCeiling) {
    ThrowawayGame game;
    int low = 0;
    for (const std::string& id : CatalogueEntries()) {
        if (PlayBox::Find(id)->playBoxType != PlayBox::PlayBoxType::Mission) continue;
        const Sortie sortie(game, {.Entry = id});
        float ceiling = std::numeric_limits<float>::infinity();
        for (const auto& step : Level::ActiveLevel->Steps)
            if (step->AltLimit > 0) ceiling = std::min(ceiling, step->AltLimit);
        if (std::isinf(ceiling)) continue;
        ++low;
        EXPECT_LT(StateManager::ActiveStateManager->TargetAlt, ceiling) << id;
    }
    EXPECT_GE(low, 4) << "the missions under the radar, and the one that follows the wingman low";
}

// Each mission sets the target marks for its own flight, never the display's defaults: under its ceiling where it
// has one, within the wingman's pace where it follows one, and on the tanker where it meets one.
TEST(FlownMission, EveryMissionMarksFiguresOfItsOwnFlight) {
    ThrowawayGame game;
    int followed = 0, met = 0;
    for (const std::string& id : CatalogueEntries()) {
        if (PlayBox::Find(id)->playBoxType != PlayBox::PlayBoxType::Mission) continue;
        const Sortie sortie(game, {.Entry = id});
        const StateManager& state = *StateManager::ActiveStateManager;
        EXPECT_GT(std::abs(Units::Feet(state.TargetAlt) - 11500), 1) << id << " marks the display's default height";
        // Marks are round figures of feet and knots, as the briefings give them.
        EXPECT_NEAR(Units::Feet(state.TargetAlt), Units::Mark(Units::Feet(state.TargetAlt) / 100) * 100, 0.05) << id;
        EXPECT_NEAR(Units::Knots(state.TargetSpeed), Units::Mark(Units::Knots(state.TargetSpeed) / 5) * 5, 0.05) << id;
        if (const auto* mission = dynamic_cast<const Level_Mission*>(Level::ActiveLevel.Get());
            mission && mission->F182) {
            const auto& wingman = *mission->F182->Get<TrajectoryControllerAircraft>();
            EXPECT_GE(state.TargetSpeed, wingman.SpeedMin) << id;
            EXPECT_LE(state.TargetSpeed, wingman.SpeedMax) << id;
            ++followed;
        }
        if (const auto* refuel = dynamic_cast<const Level2_Mission06*>(Level::ActiveLevel.Get())) {
            EXPECT_NEAR(state.TargetAlt, refuel->WR->Position().y, 30) << id;
            EXPECT_NEAR(state.TargetSpeed, refuel->WR->Get<E767>()->Speed, 3) << id;
            ++met;
        }
    }
    EXPECT_GE(followed, 4);
    EXPECT_EQ(met, 1);
}

// A landing that starts miles from the field marked the display's 350 knots and 11,500 ft, a climb of two miles away
// from it: it marks the lessons' circuit.
TEST(FlownMission, ALandingFromMilesOutMarksTheCircuit) {
    ThrowawayGame game;
    for (const std::string id : {"9902", "0127", "0227"}) {
        const Sortie sortie(game, {.Entry = id});
        const StateManager& state = *StateManager::ActiveStateManager;
        EXPECT_NEAR(Units::Feet(state.TargetAlt), 2500, 0.5) << id;
        EXPECT_NEAR(Units::Knots(state.TargetSpeed), 200, 0.5) << id;
    }
}

TEST(FlownMission, TheCatapultHoldsItsShotUntilFullPowerAndSaysSo) {
    ThrowawayGame game;
    Sortie sortie(game, {.Entry = "0101"});
    Level& level = *Level::ActiveLevel;
    sortie.FlyUntil([&] { return level.Started; });
    // As a player would: at the word to launch.
    for (int frame = 0; frame < 500 && !level.CurrentStep->Displayed; ++frame) game.Advance(0.02f);
    game.Advance(1);
    const Aircraft& aircraft = *level.ActiveAircraft;
    InputManager& hub = *InputManager::ActiveInputManager;
    ASSERT_EQ(aircraft.Stato, eAereoState::LANCIOPRONTO);
    ASSERT_LT(aircraft.Potenza, Level::LaunchPower);

    hub.SetLancio();
    game.Advance(2);
    EXPECT_EQ(aircraft.Stato, eAereoState::LANCIOPRONTO) << "shot off at idle";
    EXPECT_TRUE(level.GUIMessage->isShowing());
    EXPECT_EQ(level.GUIMessage->Label->Text, NameControls(Localization::Get("msg_launchpower")));
    EXPECT_TRUE(ControlPanelManager::instance->LaunchButton->ActiveSelf()) << "the button stays for the shot";

    hub.setPotenza(1);
    for (int frame = 0; frame < 250 && aircraft.Potenza < Level::LaunchPower; ++frame) game.Advance(0.02f);
    hub.SetLancio();
    EXPECT_EQ(aircraft.Stato, eAereoState::LANCIO);
    const float shot = level.LevelTime;
    sortie.FlyUntil([&] { return level.LevelTime > shot + 15; });
    EXPECT_EQ(aircraft.Stato, eAereoState::INVOLO) << "flown away from a shot at full power";
}

} // namespace
} // namespace torvane
