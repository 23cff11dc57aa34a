/*
 * Flies the lessons and checks what the player is shown and allowed at each step: highlighted
 * controls, messages, target marks, the catapult and the view key. A Sortie starts the level and
 * FlyUntil carries it to the moment of interest; from there a test ticks the game itself, feeding
 * keys or mouse, moving the aircraft or jumping to a step. The fixture's helpers read the level
 * that is active at the call, so they need a living Sortie.
 */
#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cockpit/GUIMessage.h"
#include "cockpit/Readouts.h"
#include "cockpit/TargetMarks.h"
#include "cockpit/Units.h"
#include "controls/ControlPanelManager.h"
#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Pointer.h"
#include "game/maths/Units.h"
#include "levels/Level.h"
#include "levels/lessons/Lessons.h"
#include "levels/steps/ControlNames.h"
#include "levels/steps/InstructionSteps.h"
#include "levels/steps/LevelStep.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <set>

namespace torvane {
namespace {

using Shown = SingleControlManager::ShowState;

class LessonTest : public GameTest {
protected:
    static Level& TheLevel() { return *Level::ActiveLevel; }
    // Valid only while a step is current, since the pointer is dereferenced unchecked.
    static const LevelStep& Step() { return *TheLevel().CurrentStep; }

    /// The controls highlighted at this moment.
    static std::vector<std::string> Highlighted() {
        // The names come in the order of the level's container, not in the order of teaching. A
        // control may be null there, and a hidden one does not count even if its state says
        // highlighted.
        std::vector<std::string> names;
        for (const auto& [name, control] : TheLevel().SingleControls)
            if (control && control->Object().IsActive() && control->showState() == Shown::Evidence)
                names.push_back(name);
        return names;
    }
};

TEST_F(LessonTest, TheFirstLessonRevealsItsControlsOneByOne) {
    Sortie sortie(game, {.Entry = "0001"});
    std::vector<std::string> taught;
    // The predicate serves as an observer: it returns false throughout, so the flight runs to its
    // end while the highlights are recorded.
    sortie.FlyUntil([&] {
        const std::vector<std::string> now = Highlighted();
        EXPECT_LE(now.size(), 1u) << "at step " << TheLevel().CurrentStepIndex;
        // A control that stays highlighted over many frames is noted once; it is noted again if
        // another came between.
        if (!now.empty() && (taught.empty() || taught.back() != now.front())) taught.push_back(now.front());
        return false;
    });
    EXPECT_EQ(sortie.Outcome(), Sortie::Result::Win);
    EXPECT_THAT(taught, testing::IsSupersetOf({"Throttle", "Launch", "Radar"}));
    EXPECT_EQ(taught.front(), "Throttle") << "nothing is highlighted before the first instruction";
}

TEST_F(LessonTest, ALaunchBeforeItsInstructionLeavesNoLaunchButtonInFlight) {
    Sortie sortie(game, {.Entry = "0001"});
    constexpr int LaunchStep = 2;
    bool launchedEarly = false;
    sortie.FlyUntil([&] {
        // Fires in the gap after the launch step has begun and before its text is displayed, and
        // the flag limits this to one shot.
        if (!launchedEarly && TheLevel().CurrentStepIndex == LaunchStep && !Step().Displayed) {
            InputManager::ActiveInputManager->SetLancio();
            launchedEarly = true;
        }
        // Goes on past the step after the launch, so that a late instruction has had its chance to
        // bring the button back.
        return TheLevel().CurrentStepIndex > LaunchStep + 1;
    });
    ASSERT_TRUE(launchedEarly);
    EXPECT_FALSE(ControlPanelManager::instance->LaunchButton->ActiveSelf()) << "the spent button came back";
}

TEST_F(LessonTest, TheFirstLessonsCatapultWaitsForFullPower) {
    Sortie sortie(game, {.Entry = "0001"});
    sortie.FlyUntil([] { return TheLevel().Started; });
    game.Advance(1);
    const Aircraft& aircraft = *TheLevel().ActiveAircraft;
    // The click must land on the plate inside the button's object, so its own screen point is
    // used.
    const SceneObject* plate = ControlPanelManager::instance->LaunchButton->FindChild("Button");
    ASSERT_TRUE(plate);
    // Presses for 0.1 s and then lets go for 0.1 s, so that the next press is a new one. Both
    // inputs are released whichever was used, which does nothing to the one that was up.
    const auto press = [&](bool byKey) {
        if (byKey) InputFeed::SetKey(KeyOf('b'), true);
        else {
            InputFeed::MoveMouse(Pointer::ScreenPoint(*plate));
            InputFeed::SetMouseButton(MouseButton::Left, true);
        }
        game.Advance(0.1f);
        InputFeed::SetKey(KeyOf('b'), false);
        InputFeed::SetMouseButton(MouseButton::Left, false);
        game.Advance(0.1f);
    };
    // While the coach welcomes the player, and then asks for full power, at idle.
    for (const int step : {0, 1}) {
        // Waits at most 20 s for the step, and the check below then tells whether it came.
        for (int frame = 0; frame < 200 && TheLevel().CurrentStepIndex < step; ++frame) game.Advance(0.1f);
        ASSERT_EQ(TheLevel().CurrentStepIndex, step);
        // Key and button are tried separately, because the launch can be asked for by either path
        // and both must be refused.
        for (const bool byKey : {true, false}) {
            press(byKey);
            EXPECT_EQ(aircraft.Stato, eAereoState::LANCIOPRONTO) << "at step " << step << (byKey ? " by key" : "");
        }
    }

    // Holding this key raises the power, which the lesson waits for before it moves on to the
    // launch step; the loop allows 10 s.
    InputFeed::SetKey(KeyOf('s'), true);
    for (int frame = 0; frame < 100 && TheLevel().CurrentStepIndex < Level_Tutorial0::LaunchStep; ++frame)
        game.Advance(0.1f);
    InputFeed::SetKey(KeyOf('s'), false);
    ASSERT_EQ(TheLevel().CurrentStepIndex, Level_Tutorial0::LaunchStep);
    press(false);
    // The same click that was refused above now works, so the refusals were due to the step and
    // the power and not to a click that missed.
    EXPECT_NE(aircraft.Stato, eAereoState::LANCIOPRONTO) << "the catapult's own instruction lets it fire";
}

TEST_F(LessonTest, TheTargetMarksShowWhatTheTextsAskToHold) {
    struct Case {
        std::string_view Entry;
        float Knots, Feet;
    };
    // The first lesson and the two approaches name 200 knots and 2,500 ft.
    for (const auto [entry, knots, feet] : {Case{"0001", 200, 2500}, {"0005", 200, 2500}, {"0006", 200, 2500}}) {
        // Nothing is flown: the marks must be right as soon as the lesson is loaded.
        const Sortie sortie(game, {.Entry = std::string(entry)});
        const StateManager& state = *StateManager::ActiveStateManager;
        EXPECT_NEAR(Units::Knots(state.TargetSpeed), knots, 0.5f) << entry;
        EXPECT_NEAR(Units::Feet(state.TargetAlt), feet, 0.5f) << entry;
    }
}

TEST_F(LessonTest, TheMarksOfALessonFlownByTheCoachStandWhereItFlies) {
    // The displays lesson keeps the controls from its first word to its last; the others hold the height while they
    // teach power, or dive and climb about it.
    for (const std::string_view entry : {"0002", "0003", "0004"}) {
        Sortie sortie(game, {.Entry = std::string(entry)});
        sortie.FlyUntil([] { return TheLevel().Started; });
        // One more second after the start gives the coach time to take hold before the heights are
        // compared.
        game.Advance(1);
        const StateManager& state = *StateManager::ActiveStateManager;
        const Aircraft& aircraft = *TheLevel().ActiveAircraft;
        EXPECT_NEAR(Units::Feet(aircraft.Altitude), Units::Feet(state.TargetAlt), 150) << entry;
        // The other two change speed or height as they teach, so only the displays lesson is
        // followed further.
        if (entry != "0002") continue;
        // Samples once a second for a minute, so a slow drift away from the marks is caught as
        // well as a wrong start.
        for (int second = 0; second < 60; ++second) {
            game.Advance(1);
            EXPECT_NEAR(Units::Knots(aircraft.Velocita), Units::Knots(state.TargetSpeed), 10) << second << " s";
            EXPECT_NEAR(Units::Feet(aircraft.Altitude), Units::Feet(state.TargetAlt), 150) << second << " s";
        }
    }
}

TEST_F(LessonTest, AnApproachKeepsItsGlidePathInSightUntilTheShortFinal) {
    for (const std::string_view entry : {"0005", "0006"}) {
        Sortie sortie(game, {.Entry = std::string(entry)});
        sortie.FlyUntil([] { return TheLevel().Started; });
        const auto& steps = TheLevel().Steps;
        // The step is found by its type and not by a number, so steps may be added before it
        // without breaking the test.
        const auto glidePath = std::ranges::find_if(
            steps, [](const auto& step) { return dynamic_cast<LevelStep_UntilNear*>(step.get()); });
        ASSERT_NE(glidePath, steps.end()) << entry;
        const int index = static_cast<int>(glidePath - steps.begin());
        // Not const, since the test later changes the step's distance.
        LevelStep& step = **glidePath;
        // Jumps straight to the glide path, while the aircraft is still far from the field.
        TheLevel().SetStep(index);
        ASSERT_TRUE(step.TargetGO) << entry;
        // Measured anew at each call, because the aircraft keeps flying between the checks.
        const auto away = [&] {
            return Distance(TheLevel().ActiveAircraft->Object().Position(), step.TargetGO->Position());
        };
        // Far out: the text stays, long after a timed one would have gone.
        game.Advance(25);
        // Makes sure that the aircraft is still outside the final's reach, or the text staying up
        // would prove nothing.
        ASSERT_GT(away(), ApproachLesson::FinalReach) << entry;
        EXPECT_EQ(TheLevel().CurrentStepIndex, index) << entry;
        EXPECT_TRUE(TheLevel().GUIMessage->isShowing()) << entry;
        EXPECT_EQ(TheLevel().GUIMessage->Label->Text, step.Message->text) << entry;
        // On the short final the touch-down follows.
        step.Distance = away() + 100;
        game.Advance(1);
        EXPECT_EQ(TheLevel().CurrentStepIndex, index + 1) << entry;
    }
}

TEST_F(LessonTest, AnInstructionComesBackAfterAPause) {
    Sortie sortie(game, {.Entry = "0001"});
    sortie.FlyUntil([] { return TheLevel().CurrentStepIndex == 1 && Step().Displayed; });
    ASSERT_EQ(TheLevel().CurrentStepIndex, 1);
    // Kept as a copy, to compare with the step's text after the pause.
    const std::string instruction = Step().Message->text;
    EXPECT_THAT(Highlighted(), testing::ElementsAre("Throttle"));

    TheLevel().SetPaused();
    // Takes the text down during the pause, so that a message showing later must have been issued
    // again.
    TheLevel().GUIMessage->Stop();
    // Runs 0.4 s of frames while the level is paused.
    for (int frame = 0; frame < 20; ++frame) game.Tick(0.02f);
    TheLevel().SetResumed();
    bool again = false;
    // Allows 5 s for the text to return and stops at the first frame that shows it.
    for (int frame = 0; frame < 250 && !again; ++frame) {
        game.Tick(0.02f);
        again = TheLevel().GUIMessage->isShowing();
    }
    EXPECT_TRUE(again);
    // The same step is still current, so the message is the old instruction repeated and not the
    // next one.
    EXPECT_EQ(TheLevel().CurrentStepIndex, 1);
    EXPECT_EQ(Step().Message->text, instruction);
}

TEST_F(LessonTest, TheViewKeyThatTheLegendNamesWorksExceptWhereALessonHoldsItBack) {
    // The second lesson keeps the view button until it teaches it.
    for (const auto [entry, changes] : {std::pair{"0001", true}, {"0002", false}}) {
        Sortie sortie(game, {.Entry = entry});
        sortie.FlyUntil([] { return TheLevel().LevelTime > 2; });
        const int before = TheLevel().CameraView;
        InputFeed::SetKey(Key::Tab, true);
        // The key is down for one tick and up for the next, which makes a single press.
        game.Tick(0.1f);
        InputFeed::SetKey(Key::Tab, false);
        game.Tick(0.1f);
        // One comparison serves both lessons: the view must differ in the first and be unchanged
        // in the second.
        EXPECT_EQ(TheLevel().CameraView != before, changes) << entry;
    }
}

TEST_F(LessonTest, APlayerWhoLeavesTheHeightBandIsToldHowToLevelOff) {
    struct Case {
        float Feet, Pitch;
        std::string_view Text;
    };
    // Out of the climb, and far from the airbase, as on the way there.
    for (const auto [feet, pitch, text] :
         {Case{9000, 0, "msg_tutorial_high"}, Case{600, -3, "msg_tutorial_low"}, Case{2500, 0, ""}}) {
        Sortie sortie(game, {.Entry = "0001"});
        // Waits for a quiet moment as well, so that a message of the lesson is not taken for the
        // advice on height.
        sortie.FlyUntil([] { return TheLevel().LevelTime > 60 && !TheLevel().GUIMessage->isProcessingAMessage(); });
        // FlyUntil also returns when the flight is over, so the condition is checked again.
        ASSERT_FALSE(TheLevel().GUIMessage->isProcessingAMessage());
        SceneObject& aircraft = TheLevel().ActiveAircraft->Object();
        // Only the height changes, turned from feet into the world's unit; the place over the
        // ground stays.
        aircraft.SetPosition({aircraft.Position().x, feet * Units::Foot, aircraft.Position().z});
        // The angle about x is the pitch with its sign turned, so a pitch of -3 is set as 3. The
        // heading is kept and the wings are levelled.
        aircraft.SetEulerAngles({-pitch, aircraft.EulerAngles().y, 0});
        // Long enough for the whole text to be typed, and too short for the aircraft to come back.
        for (int frame = 0; frame < 200; ++frame) game.Tick(0.02f);
        // A hidden message counts as no text, whatever its label still holds. For 2500 ft that is
        // the expected result.
        const std::string shown = TheLevel().GUIMessage->Object().IsActive() ? TheLevel().GUIMessage->Label->Text : "";
        EXPECT_EQ(shown, text.empty() ? "" : NameControls(Localization::Get(text))) << feet << " ft";
    }
}

TEST_F(LessonTest, TheRadarAndTheMarkOfEachGateGiveTheSameDistance) {
    // Each gate of the turns lesson is the one frame placed anew ahead under the same name.
    Sortie sortie(game, {.Entry = "0004"});
    int compared = 0;
    // A set, so that the same disagreement seen on many frames is reported once.
    std::set<std::string> mismatches;
    sortie.FlyUntil([&] {
        const auto* radar = Scene::FindOfType<GUI_Target_Distance_Label>();
        for (const GUITargetMark* mark : Scene::FindAllOfType<GUITargetMark>()) {
            // A mark whose distance is hidden has nothing to compare, and the radar's label may be
            // absent from the scene.
            if (!radar || !mark->TargetDistance->Object().IsActive()) continue;
            const std::string shown = radar->Object().Get<Label>()->Text, marked = mark->TargetDistance->Text;
            ++compared;
            // The radar refreshes less often, so the two may lie a tenth apart.
            if (std::abs(std::stof(shown) - std::stof(marked)) > 0.15f)
                mismatches.insert(fmt::format("step {}: radar {} mark {}", TheLevel().CurrentStepIndex, shown, marked));
        }
        // Keeps the flight going to its end, so that the gates are compared all along the lesson.
        return false;
    });
    EXPECT_EQ(sortie.Outcome(), Sortie::Result::Win);
    // Without this count the test would pass even if no mark had ever been compared.
    EXPECT_GT(compared, 100);
    EXPECT_THAT(mismatches, testing::IsEmpty());
}

} // namespace
} // namespace torvane
