/*
 * Flies short flights and checks the screens around them: briefing, pause, map, replay, summary
 * and the way back to the menu. The fixture fetches the active view as its concrete type, and
 * tests act through keys, clicks or direct calls on the level before reading labels, positions and
 * Master's state. Result views appear some seconds after a flight ends, so the waits between steps
 * are part of each scenario. A second fixture draws every frame, for the still picture that lies
 * behind the pause.
 */
#include "cameras/RotateAR2.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/TargetMarks.h"
#include "content/ui/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Settings.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"
#include "levels/CompetitionScores.h"
#include "levels/Level_Replay.h"
#include "levels/steps/LevelStep.h"
#include "menus/flight/Briefing.h"
#include "menus/flight/MenuViewPause.h"
#include "menus/flight/MenuViewReplay.h"
#include "menus/flight/MenuViewResult.h"
#include "menus/flight/MenuViewStart.h"
#include "menus/framework/MenuMusic.h"
#include "menus/selection/SideLists.h"
#include "menus/selection/Slides.h"
#include "menus/widgets/ScreenBlurBase.h"
#include "menus/widgets/UILabelWriter.h"
#include "navigation/KW_WeatherSet.h"
#include "support/CockpitTest.h"
#include "world/sky/Sky.h"

#include <fmt/format.h>

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::Not;

class FlightScreensTest : public CockpitTest {
protected:
    using CockpitTest::CockpitTest;

    // Casting to a reference throws when another view is active, so a test that landed on the
    // wrong screen fails here and does not read a wrong object.
    template <class View>
    static View& Shown() {
        return dynamic_cast<View&>(*MenuMaster::instance->ActiveMenuView);
    }

    /// Ten seconds of flight, the game over, and its replay.
    MenuViewReplay& WatchAReplay() {
        // The ten seconds matter to the callers, who work out the start points' times from them.
        // The wait after the game over lets the result view appear, as its replay button is
        // clicked next.
        Fly(InTheAir);
        game.Advance(10);
        TheLevel().GameOver();
        game.Advance(3.5f);
        Click("flight_replay");
        game.Advance(0.5f);
        return Shown<MenuViewReplay>();
    }
};

TEST_F(FlightScreensTest, EscapePausesAndResumesAndDoesNothingElsewhere) {
    // Gives the view that is shown half a second after Escape, so each expectation below is one
    // step in a single chain and depends on the one before.
    const auto afterEscape = [&] {
        Tap(Key::Escape);
        game.Advance(0.5f);
        return ShownView();
    };
    Open(InTheAir);
    EXPECT_EQ(afterEscape(), "Start");
    Tap(Key::Return);
    EXPECT_EQ(ShownView(), "InGame") << "the release of the key that started must not pause";
    EXPECT_EQ(afterEscape(), "Pause");
    EXPECT_EQ(afterEscape(), "InGame");
    // Return pauses a running flight as well, which brings up the exit button. That is why the
    // release of the starting Return, checked above, matters.
    Tap(Key::Return);
    Click("flight_exit");
    EXPECT_EQ(afterEscape(), "End");
}

TEST_F(FlightScreensTest, StartStoresOnlyTheSettingsThatItShowed) {
    Master::InputKeyboard = false;
    // The lesson, which does not show the switches, comes first. Both settings must still be off
    // after it, and only then does the second pass turn them on, so a value stored wrongly cannot
    // be hidden by the other case.
    for (const bool shown : {false, true}) {
        Open(InTheAir);
        TheLevel().IsTutorial = !shown;
        auto& view = Shown<MenuViewStart>();
        // The level's flag was changed after the view had opened, so the view is set up again to
        // show or leave out the switches accordingly.
        view.InitView();
        // Moved in both passes, even when the view does not show them, so that Start has something
        // it could store wrongly.
        view.SldControls->SetValue(true);
        view.SldMode->SetValue(true);
        Click("flight_start");
        EXPECT_EQ(Master::ControlModeFull(), shown);
        EXPECT_EQ(Master::ControlModeSimulation(), shown);
    }
}

TEST_F(FlightScreensTest, TheBriefingAndThePauseCloseUpUnderTheirText) {
    // The weather's row, and the switches where they are shown, lie between the briefing and its Start.
    for (const bool lesson : {false, true}) {
        Open(InTheAir);
        TheLevel().IsTutorial = lesson;
        auto& view = Shown<MenuViewStart>();
        view.InitView();
        game.Advance(0.1f);
        const Label& text = *view.briefingText->Object().Get<Label>();
        const float room = RoomAbove(text, "flight_start");
        EXPECT_GT(room, 56) << "lesson " << lesson;
        // The lesson has the weather's row alone in the gap. The other case has the switches too,
        // and so is allowed more room.
        EXPECT_LT(room, lesson ? 120 : 185) << "lesson " << lesson;
        // The card ends its padding under the last buttons.
        const SceneObject& card = *text.Object().Parent()->Parent()->FindChild("Card");
        const SceneObject& menu = *Scene::Find("flight_home");
        const float cardEnd = Pointer::ScreenPoint(card, card.Get<Widget>()->LocalRect().Min).y;
        const float menuEnd = Pointer::ScreenPoint(menu, menu.Get<Widget>()->LocalRect().Min).y;
        // Converts screen pixels to units of a picture 720 high. On a screen 1440 pixels high, a
        // distance of 48 pixels counts as 24. The card's end lies lower, so the difference is
        // positive.
        EXPECT_NEAR((menuEnd - cardEnd) * 720 / Screen::Size().y, Theme::Padding, 2) << "lesson " << lesson;
    }
    // The last pass left the lesson's briefing open. Return starts that flight and Escape pauses
    // it.
    Tap(Key::Return);
    Tap(Key::Escape);
    auto& pause = Shown<MenuViewPause>();
    const auto rows = pause.Grid->Object().GetAllInChildren<Label>();
    ASSERT_FALSE(rows.empty());
    const float room = RoomAbove(*rows.back(), "flight_resume");
    EXPECT_GT(room, 0);
    EXPECT_LT(room, 60) << "the buttons follow the checklist";
}

TEST_F(FlightScreensTest, ALongChecklistShowsTheNextTenStepsOnce) {
    Fly(InTheAir);
    // The mission's own steps would add rows of their own, so their texts are emptied and the rows
    // come from the numbered steps below.
    for (const auto& step : TheLevel().Steps) step->MessageBriefing.clear();
    for (int number = 0; number < 14; ++number) {
        LevelStep& step = *TheLevel().Steps.emplace_back(std::make_unique<LevelStep>());
        step.MessageBriefing = std::to_string(number);
        // Steps 0 and 1 are done, which leaves twelve open, 2 to 13. The list takes ten of them,
        // beginning with 2.
        step.Accomplished = number < 2;
    }
    Tap(Key::Escape);
    // The pause has already filled its list once. Setting it again must replace the rows, as
    // adding to them would give twenty.
    Hub().SetPaused();
    const auto rows = Shown<MenuViewPause>().Grid->Object().GetAllInChildren<Label>();
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.front()->Text, "2");
}

TEST_F(FlightScreensTest, ATapOnTheViewButtonGoesOnAndALongPressGoesOutside) {
    Fly(InTheAir);
    Click("GuiButton");
    EXPECT_EQ(TheLevel().CameraView, Views::Cockpit);
    // Held for half a second, the same button counts as a long press and chooses the outside view
    // instead of the next one.
    Click("GuiButton", 0.5f);
    EXPECT_EQ(TheLevel().CameraView, Views::Outside);
}

TEST_F(FlightScreensTest, MapModeFliesByAutopilotUntilAPauseEndsIt) {
    Fly(InTheAir);
    // The entry's type is changed before the Map button is used, so the flight counts as a free
    // one.
    Master::SelectedPlayBox->playBoxType = PlayBox::PlayBoxType::FlightSimulator;
    Click("normalButtons/Map");
    EXPECT_TRUE(Player().AutoPilot);
    EXPECT_FALSE(TheLevel().Controls->IsActive());

    Tap(Key::Escape);
    // The first Escape pauses and the second resumes. The flight then goes on outside map mode,
    // with the autopilot off and the extra controls back.
    Tap(Key::Escape);
    EXPECT_FALSE(Player().AutoPilot);
    EXPECT_EQ(TheLevel().CurrentView(), Views::Outside);
    EXPECT_TRUE(Scene::Find("moreCtls"));
}

TEST_F(FlightScreensTest, MapModeEndsWhenTheAutopilotLetsGoInAStall) {
    Fly(InTheAir);
    Master::SelectedPlayBox->playBoxType = PlayBox::PlayBoxType::FlightSimulator;
    Click("normalButtons/Map");
    ASSERT_TRUE(TheLevel().MapMode);
    // Sets the speed along the nose to four fifths of the stalling speed: 80 for an aircraft that
    // stalls at 100. The autopilot then has half a second to let go, and map mode must end with
    // it.
    Player().Body().Velocity = Player().Object().Forward() * (0.8f * Player().StallSpeed);
    game.Advance(0.5f);
    EXPECT_FALSE(Player().AutoPilot);
    EXPECT_FALSE(TheLevel().MapMode) << "the player has the aircraft back, out of map mode";
    EXPECT_TRUE(Scene::Find("moreCtls"));
}

/// The music's piece and the result camera as a flight ends.
class FlightEndTest : public FlightScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(FlightEndTest, TurnsTheResultCameraAndTheMusicOn) {
    const bool won = GetParam();
    Fly(InTheAir);
    // Off before the ending, so that finding it on afterwards shows that the ending did it.
    ASSERT_FALSE(TheLevel().CameraGroup->Get<RotateAR2>()->Enabled());
    if (won) TheLevel().Win();
    else TheLevel().GameOver();
    game.Advance(1);
    EXPECT_TRUE(TheLevel().CameraGroup->Get<RotateAR2>()->Enabled());
    const MenuMusic& music = *MenuMusic::instance;
    const auto& source = *music.Object().Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    // Playing is not enough: the clip must match the outcome, as both outcomes use the same audio
    // source.
    EXPECT_EQ(source.Clip, music.AudioClips.at(won ? MenuMusic::Opening : MenuMusic::GameOver));
}

// Runs the test for false and for true, and names the two cases by their outcome instead of by
// number.
INSTANTIATE_TEST_SUITE_P(Outcomes, FlightEndTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Won" : "Lost"; });

TEST_F(FlightScreensTest, AFreeFlightWindsTheClockAndCyclesTheWeather) {
    using enum KW_WeatherType;
    Fly(InTheAir);
    const auto before = Sky::Instance->Date;
    Click("moreCtls/Clock", 1);
    // Holding the clock for one second winds it by two hours. Rounding to minutes drops the
    // moments that pass in the flight itself meanwhile.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(Sky::Instance->Date - before).count(), 120);

    // Each click moves one step on. Clear stands at both ends of the list to show that the cycle
    // closes after Snow.
    for (const KW_WeatherType expected : {Clear, Fog, Storm, Snow, Clear}) {
        Click("moreCtls/Weather");
        EXPECT_EQ(KW_WeatherSet::instance->currentWeather->WeatherType, expected);
    }
}

TEST_F(FlightScreensTest, AnEmptyReplayKeepsItsThumbAtTheLeftAndReturnsToTheSummary) {
    Fly(InTheAir);
    // Throws away what was recorded just before the flight ends, so the replay opens with next to
    // nothing to play.
    TheLevel().ResetReplay();
    TheLevel().GameOver();
    game.Advance(1.9f);
    // The summary is not there before two seconds have passed. Somewhat over a second later the
    // game's time stands still, and the views must go on working without it.
    EXPECT_FALSE(Scene::Find("Summary"));
    game.Advance(1.3f);
    EXPECT_EQ(Time::Scale(), 0);

    Click("flight_replay");
    game.Advance(1);
    // Positions are measured from the canvas's middle, so the left edge is at minus half the
    // width. On a canvas 1280 wide the thumb stands at 24 - 640 = -616, and it must get there
    // without frames to be placed by.
    EXPECT_FLOAT_EQ(Shown<MenuViewReplay>().ThumbReplay->LocalPosition().x, 24 - Canvas::Size().x / 2);
    Tap(Key::Escape);
    game.Advance(0.5f);
    EXPECT_EQ(ShownView(), "End");
    EXPECT_TRUE(Scene::Find("Summary"));
}

TEST_F(FlightScreensTest, TheFailureSummarySaysWhyTheFlightEnded) {
    // Pairs a way to end the flight with the key of the text that should explain it. The second
    // leaves through the pause, as a player would.
    const std::vector<std::pair<std::function<void()>, std::string>> endings{
        {[] { Player().CollisioneTerra(); }, "msg_crashed"},
        {[this] {
             Tap(Key::Escape);
             Click("flight_exit");
         },
         "msg_flightexit"},
    };
    for (const auto& [end, reason] : endings) {
        // Each ending gets a flight of its own, so one reason cannot linger into the next summary.
        Fly(InTheAir);
        end();
        game.Advance(5.5f);
        ASSERT_EQ(ShownView(), "End") << reason;
        const auto& view = Shown<MenuViewEnd>();
        EXPECT_EQ(view.briefingText->Object().Get<Label>()->Text, Localization::Get(reason));
        EXPECT_TRUE(view.FullTitleAndNumber->Text.starts_with("[b]DEBRIEFING[/b]")) << view.FullTitleAndNumber->Text;
    }
}

TEST_F(FlightScreensTest, InTheHeadUpViewTheMessagesHangBelowTheLadderAndLeaveTheHeadingInSight) {
    Fly(InTheAir);
    const auto messageTop = [] { return TheLevel().GUIMessage->Object().Position().y; };
    // Kept for the last check, where the next view must bring the message back to exactly this
    // height.
    const float outside = messageTop();
    while (TheLevel().CameraView != Views::HeadUp) TheLevel().NextCameraView();
    // Heights count from the middle, so the message must start in the lowest quarter. On a canvas
    // 720 high that is below -180.
    EXPECT_LT(messageTop(), -Canvas::Height / 4);
    // Over the marks of the targets that pass behind it.
    const Panel& marks = *Scene::FindOfType<GUITargetMarks>()->Object().GetInParents<Panel>();
    EXPECT_GT(TheLevel().GUIMessage->Object().GetInParents<Panel>()->DrawOrder(), marks.DrawOrder());
    TheLevel().NextCameraView();
    EXPECT_FLOAT_EQ(messageTop(), outside);
}

TEST_F(FlightScreensTest, AWonLessonShowsItsTimeBesideTheRecordThatItHadToBeat) {
    const auto summaryAfter = [&](float seconds) {
        Fly("0002");
        // Writes the level's clock directly, so a win after 80 or 95 seconds needs no such flight.
        TheLevel().LevelTime = seconds;
        TheLevel().Win();
        game.Advance(2.5f);
        return Shown<MenuViewWin>().briefingText->Object().Get<Label>()->Text;
    };
    const PlayBox& entry = *PlayBox::Find("0002");
    EXPECT_THAT(summaryAfter(80), HasSubstr(Localization::Get("results_newrecord")));
    // Restarted from the result screen, without the menus that build the catalogue again.
    const std::string slower = summaryAfter(95);
    EXPECT_THAT(slower, HasSubstr(entry.formatValue(95)));
    EXPECT_THAT(slower, HasSubstr(Localization::Get("results_record") + ": [b]" + entry.formatValue(80)));
    EXPECT_THAT(slower, Not(HasSubstr(Localization::Get("results_newrecord"))));
}

TEST_F(FlightScreensTest, TheReplaysStartPointsShowTheirTimesAndAPressOrADragOnTheTimelineJumpsToThem) {
    const auto& view = WatchAReplay();
    const auto& level = dynamic_cast<const Level_Replay&>(TheLevel());
    // Enough frames to keep the start points well apart. With 200, point 3 is near frame 120 and
    // point 0 at the beginning, so the tolerance of 3 frames below cannot confuse them.
    ASSERT_GT(level.ReplayFrameCount(), 200);
    EXPECT_NEAR(level.StartTime(3), 6, 0.5f) << "three fifths of ten seconds";
    EXPECT_EQ(view.StartPointLabels.front()->Text, "[b]1[/b] 0:00");
    // The label counts from one while the index counts from zero, and the seconds are cut off, not
    // rounded: 5.9 reads 0:05.
    EXPECT_EQ(view.StartPointLabels[3]->Text, fmt::format("[b]4[/b] 0:{:02}", static_cast<int>(level.StartTime(3))));

    // Turns a share of the timeline into a screen point: 0 is its left end, 0.5 the canvas's
    // middle and 1 its right end. The second argument lifts the point above the line, in canvas
    // units.
    const auto onTimeline = [](float along, float above = 0) {
        const float reach = Canvas::Size().x / 2 - MenuViewReplay::ThumbMargin;
        return Canvas::ToScreen(
            {-reach + 2 * reach * along, MenuViewReplay::TimelineHeight + above - Canvas::Height / 2});
    };
    InputFeed::MoveMouse(onTimeline(0.7f));
    InputFeed::SetMouseButton(MouseButton::Left, true);
    game.Advance(0.05f);
    // A press does not land on the exact frame but goes back to the start point before it. At 0.7
    // that is the point at three fifths, at 0.1 the first one.
    EXPECT_NEAR(level.ReplayIndex(), level.StartFrame(3), 3);
    // The button is still down, so this movement is a drag and not a new press.
    InputFeed::MoveMouse(onTimeline(0.1f));
    game.Advance(0.05f);
    EXPECT_NEAR(level.ReplayIndex(), level.StartFrame(0), 3) << "dragged back";
    InputFeed::SetMouseButton(MouseButton::Left, false);
    game.Advance(1);

    // Well above the timeline, a press leaves the playback alone.
    const int before = level.ReplayIndex();
    // Playback is about a second past the beginning here. A press that was taken for the timeline
    // would jump far towards the end, well beyond the tolerance.
    InputFeed::MoveMouse(onTimeline(0.9f, 200));
    InputFeed::SetMouseButton(MouseButton::Left, true);
    game.Advance(0.05f);
    InputFeed::SetMouseButton(MouseButton::Left, false);
    EXPECT_NEAR(level.ReplayIndex(), before, 3);
}

TEST_F(FlightScreensTest, TheReplayNamesEachCameraThatTakesOver) {
    auto& view = WatchAReplay();
    std::set<std::string> names;
    // Cameras may come round again within five presses, so the set counts the different names and
    // asks for three at least.
    for (int press = 0; press < 5; ++press) {
        view.View();
        game.Advance(0.2f);
        names.insert(view.CameraTitle->Text);
    }
    EXPECT_GE(names.size(), 3u) << fmt::format("{}", fmt::join(names, ", "));
}

TEST_F(FlightScreensTest, TheKeysReachResumeOnTheOverheadMap) {
    Fly(InTheAir);
    Tap(Key::Escape);
    game.Advance(0.5f);
    // Reached from the pause, so Return has to end the pause as well as close the map.
    Click("flight_map");
    game.Advance(0.5f);
    ASSERT_EQ(ShownView(), "Map");
    Tap(Key::Return);
    game.Advance(0.5f);
    EXPECT_EQ(ShownView(), "InGame");
    EXPECT_FALSE(Master::Paused());
}

TEST_F(FlightScreensTest, MenuAfterAFailedMissionListsTheMissionsOfItsScenario) {
    // Deliberately another scenario than the mission's, so a menu that just kept the old value
    // would list the wrong missions.
    Master::Scenario = "Training";
    Fly("0101");
    TheLevel().GameOver();
    game.Advance(3.5f);
    Click("flight_home");
    game.Advance(1.5f);
    ASSERT_EQ(ShownView(), "Missions");
    EXPECT_EQ(Master::Scenario, "Islands");
    const auto rows = Scene::FindAllOfType<MissionListItem>();
    ASSERT_FALSE(rows.empty());
    for (const MissionListItem* row : rows) EXPECT_EQ(row->playbox->ScenarioName, "Islands") << row->playbox->ID;
    EXPECT_EQ(Master::SelectedPlayBox->ID, "0101");
}

TEST_F(FlightScreensTest, MenuFromTheBriefingThatNextOpenedListsTheEntryBriefed) {
    Master::Scenario = "Training";
    // The list's remembered choice is the lesson about to be won. If the next briefing did not
    // replace it, the list would come back to 0002.
    Settings::SetString(SlideMission::StoredKey("Training"), "0002");
    Fly("0002");
    TheLevel().Win();
    game.Advance(3.5f);
    Click("flight_next");
    game.Advance(1.5f);
    ASSERT_EQ(ShownView(), "Start");
    // Next must already have moved the selection on here, or the last check would prove nothing
    // about the way home.
    ASSERT_EQ(Master::SelectedPlayBox->ID, "0003");
    Click("flight_home");
    game.Advance(1.5f);
    ASSERT_EQ(ShownView(), "Missions");
    EXPECT_EQ(Master::SelectedPlayBox->ID, "0003") << "the list stands on the lesson briefed, not on the one won";
}

/// The same, drawn: the views' blurred stills need pictures of the flight.
class DrawnFlightScreensTest : public FlightScreensTest {
protected:
    // Small pictures keep drawing every frame cheap. The still's width asserted below, 40, is an
    // eighth of this 320, so the two numbers belong together.
    DrawnFlightScreensTest()
        : FlightScreensTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 320, .Height = 180}) {}

    /// Escape, with every frame drawn.
    void DrawnEscape() {
        // Five frames of 0.02 seconds with the key down and five after its release, a tenth of a
        // second each, stand in for a tap here so that no frame goes undrawn.
        InputFeed::SetKey(Key::Escape, true);
        Frames(5);
        InputFeed::SetKey(Key::Escape, false);
        Frames(5);
    }
    // Advancing alone would leave no picture to take a still from, so every step is captured as
    // well.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            game.Tick(0.02f);
            game.Capture();
        }
    }
};

TEST_F(DrawnFlightScreensTest, APauseLiesOverASoftenedStillOfTheFlightTakenAnewEachTime) {
    Fly(InTheAir);
    const auto pause = [&] {
        DrawnEscape();
        // Gives the blur at least one drawn frame for each of its passes before its texture is
        // fetched. A pause without a blur yields null, which the caller asserts against.
        Frames(ScreenBlurBase::Passes);
        EXPECT_EQ(ShownView(), "Pause");
        const auto* blur = Shown<MenuViewPause>().Main->GetInChildren<ScreenBlurInGame>();
        return blur ? blur->GetBlurredTexture() : nullptr;
    };
    const auto first = pause();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 40);
    const Color sky = first->Pixels().At(20, 20).ToColor();
    EXPECT_GT(sky.b, 0.3f) << "a still of the sky over the sea, not an empty target";
    // The still has to be the first child, so that what follows it is laid over it.
    EXPECT_EQ(Shown<MenuViewPause>().Main->Children().front()->Name, "BlurredStill") << "under the veil and cards";

    DrawnEscape();
    EXPECT_EQ(ShownView(), "InGame");
    // Compares the textures themselves and not their pixels, so the second pause must have one of
    // its own.
    EXPECT_NE(pause(), first) << "a second pause shows the flight as it is then";
}

TEST_F(FlightScreensTest, ListsTheLastTenScoresNewestFirst) {
    EXPECT_EQ(CompetitionScores::Landing("9902", 3, 65.4f).Points(), 9350);
    EXPECT_EQ(CompetitionScores::Landing("9902", 0, 400).Points(), 0);
    // Eleven scores for a list of ten: the oldest, 1,000, drops out. Number 10 is then 11,000 and
    // number 01 is 2,000.
    for (int flight = 1; flight <= 11; ++flight) CompetitionScores::Add(flight * 1000);
    Label newer, older;
    Briefing::ListScores(newer, older, "7CFC00");
    // The newest line takes the given colour, and the next one switches back to white. The first
    // label ends with number 06, since the second begins with 05.
    EXPECT_THAT(newer.Text, testing::StartsWith("[7CFC00]10: [b]11,000[/b] pts\n[FFFFFF]09:"));
    EXPECT_THAT(older.Text, testing::AllOf(testing::StartsWith("05:"), testing::EndsWith("01: [b]2,000[/b] pts\n")));
}

TEST_F(FlightScreensTest, TheCompetitionsBriefingSaysSoWhileThereAreNoScores) {
    const auto noteShown = [] {
        // The note counts as hidden whether it cannot be found or is found inactive.
        const SceneObject* note = Scene::Find("flight_no_landings");
        return note && note->IsActive();
    };
    Open("9902");
    game.Advance(0.1f);
    EXPECT_TRUE(noteShown());
    CompetitionScores::Add(1000);
    // The briefing is opened again after the score is added, because the choice between note and
    // list is checked on a fresh view.
    Open("9902");
    game.Advance(0.1f);
    EXPECT_FALSE(noteShown()) << "the list stands in its place";
}

} // namespace
} // namespace torvane
