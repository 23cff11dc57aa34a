/*
 * Flies whole levels with the test pilot and checks how they end. The challenges must be won and
 * store their score, while the failed flights are flown up to a chosen moment and then spoiled
 * until the level gives up. Lose drives that second kind: it takes the plan, the moment and the
 * interference, and hands back the closing message for comparison with the localized text.
 */
#include "aircraft/Aircraft.h"
#include "cockpit/Readouts.h"
#include "controls/SingleControlManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "levels/steps/LandingSteps.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// The twelve challenges, which the catalogue does not list, each from an entry made for it.
class ChallengeTest : public GameTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(ChallengeTest, IsWonAndStoresItsResult) {
    const std::string level(GetParam());
    Sortie sortie(game, {.Level = level});
    // A fatal check, because the score checks below mean something only after a win.
    ASSERT_EQ(sortie.Fly(), Sortie::Result::Win) << sortie.Report(0) << "\n" << Level::ActiveLevel->EndMessage;

    const PlayBox& entry = *Master::SelectedPlayBox;
    EXPECT_EQ(entry.playBoxType, PlayBox::PlayBoxType::Challenge);
    EXPECT_GT(entry.score, 0);
    // The stored key is made from the level's name, for example score_softlanding, so renaming a
    // level loses its saved result.
    EXPECT_EQ(Settings::GetFloat("score_" + level), entry.score);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChallengeTest,
                         testing::Values("fastcarrierlanding", "softlanding", "shortlanding", "hitpoint",
                                         "takeofflanding", "transfert", "maxspeed", "refuelchallenge",
                                         "verticallanding", "flynear", "hangar", "touchandgo"));

TEST_F(GameTest, AChallengeShowsItsResultAsItIsFlown) {
    Sortie sortie(game, {.Level = "maxspeed"});
    // Twenty seconds in, the level is still being flown, so the readout is checked live and not on
    // the result screen.
    sortie.FlyUntil([] { return Level::ActiveLevel->LevelTime > 20; });
    const Level& level = *Level::ActiveLevel;
    ASSERT_TRUE(level.SingleControls.contains("Score"));
    const auto* readout = level.SingleControls.at("Score")->Object().Get<GUI_Score_Label>();
    ASSERT_TRUE(readout);
    EXPECT_GT(level.Score, 100);
    // The expected text uses the game's own culture, since the separators depend on it.
    EXPECT_EQ(readout->ScoreLabel->Text, Master::AppCulture.Format(level.Score, "#,##0.00") + " Kn");
}

/// Flights that the player loses, each with its own message. The test pilot flies up to the moment, then lets go or
/// does the wrong thing.
class FailedFlightTest : public GameTest {
protected:
    /// Flies with the pilot until `until`, then only ticks the game, calling `meddle` before each frame.
    std::string Lose(
        const SortiePlan& plan, const std::function<bool()>& until,
        const std::function<void(Aircraft&)>& meddle = [](Aircraft&) {}) {
        Sortie sortie(game, plan);
        sortie.FlyUntil(until);
        // If the level has already ended here, the message would come from the pilot's flight and
        // not from the interference.
        EXPECT_FALSE(Level::ActiveLevel->HasEnded()) << sortie.Report(0);
        // Bounds the wait to 900 s of level time, so that a flight that fails to end is reported
        // instead of looping forever.
        const float deadline = Level::ActiveLevel->LevelTime + 900;
        while (!Level::ActiveLevel->HasEnded() && Level::ActiveLevel->LevelTime < deadline) {
            // Runs before the tick, so the frame is simulated with the altered aircraft.
            meddle(*Level::ActiveLevel->ActiveAircraft);
            game.Tick(0.02f);
        }
        EXPECT_EQ(Master::GameState, eGameState::GAMEOVER) << sortie.Report(0);
        // The text is copied into the return value before the sortie is destroyed.
        return Level::ActiveLevel->EndMessage;
    }

    // Needs a current step, so a predicate that may run without one has to test CurrentStep first.
    static const LevelStep& Step() { return *Level::ActiveLevel->CurrentStep; }
};

TEST_F(FailedFlightTest, AboveTheRadarTooLong) {
    // The null test comes first because Step() dereferences the pointer.
    const auto underRadar = [] { return Level::ActiveLevel->CurrentStep && Step().AltLimit > 0; };
    // Lifts the aircraft by 2 a frame, or 100 a second at ticks of 0.02 s, until it is 300 over
    // the step's limit, and again whenever it sinks below that.
    const auto climb = [](Aircraft& aircraft) {
        if (aircraft.Altitude < Step().AltLimit + 300)
            aircraft.SetPosition(aircraft.Object().Position() + AxisY * 2.0f);
    };
    EXPECT_EQ(Lose({.Entry = "0104"}, underRadar, climb), Localization::Get("msg_radarfailed"));
}

TEST_F(FailedFlightTest, TooFarBehindTheWingman) {
    const auto following = [] { return Level::ActiveLevel->CurrentStepIndex == 1; };
    const auto slow = [](Aircraft& aircraft) {
        // A cap and not a fixed speed: an aircraft already slower than 100 is left as it is.
        aircraft.Velocita = std::min(aircraft.Velocita, 100.0f);
        // Left to itself the aircraft sinks: it is held clear of the ground, so that it is lost rather than crashed.
        if (aircraft.Altitude < 400) aircraft.SetPosition(aircraft.Object().Position() + AxisY * 2.0f);
    };
    EXPECT_EQ(Lose({.Entry = "0102"}, following, slow), Localization::Get("msg_followfailed"));
}

TEST_F(FailedFlightTest, TooSlowInATouchAndGo) {
    const auto touched = [] {
        // The cast gives null for a step of another kind and for no step at all, so the predicate
        // stays false until the touch-and-go step is current.
        const auto* circuit = dynamic_cast<const LevelStep_TouchAndGo*>(Level::ActiveLevel->CurrentStep);
        return circuit && circuit->HasTouched();
    };
    // A loss of 3% a frame compounds: on its own it leaves about 22% of the speed after 50 frames,
    // one second.
    const auto brake = [](Aircraft& aircraft) { aircraft.Body().Velocity *= 0.97f; };
    EXPECT_EQ(Lose({.Level = "touchandgo"}, touched, brake), Localization::Get("msg_speedfailed"));
}

TEST_F(FailedFlightTest, OutOfTime) {
    const auto started = [] { return Level::ActiveLevel->Started; };
    // With no interference given, the aircraft is simply left alone from the start until the time
    // runs out.
    EXPECT_EQ(Lose({.Level = "transfert"}, started), Localization::Get("msg_timeout"));
}

} // namespace
} // namespace torvane
