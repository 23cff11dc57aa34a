/*
 * Flies whole missions through keys, gamepad and clicks, and checks how the cockpit's controls
 * change the aircraft and what they tell the player. Input is fed in, game time is advanced, and
 * the result is read from the hub, the player's aircraft or the scene. The control mode and any
 * changed key are set before the flight begins. Waits matter throughout, since gear, flaps, brake
 * and messages take time to settle.
 */
#include "cockpit/GUIMessage.h"
#include "controls/InputKeys.h"
#include "controls/widgets/Switches.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "levels/steps/LandingSteps.h"
#include "support/CockpitTest.h"

namespace torvane {
namespace {

class ControlPanelTest : public CockpitTest {
protected:
    // The name must be one of the level's controls: the result of the search is dereferenced at
    // once.
    static SingleControlManager& Control(std::string_view name) {
        return *TheLevel().SingleControls.find(name)->second;
    }
    // The first Escape pauses and the second resumes, so the game is running again on return.
    void PauseAndResume() {
        Tap(Key::Escape);
        Tap(Key::Escape);
    }
};

TEST_F(ControlPanelTest, ThrottleAndLaunchKeysFireTheCatapult) {
    // The brake's key also launches from the catapult. Once it is moved to L, the old key B must
    // leave the aircraft waiting, and only L may fire.
    InputKeys::KeyBrake.Set(KeyOf('l'));
    Fly(OnTheCatapult);
    Hold(KeyOf('s'), 4);
    EXPECT_EQ(Hub().Potenza, 1);
    Tap(KeyOf('b'));
    EXPECT_EQ(Player().Stato, eAereoState::LANCIOPRONTO);
    Tap(KeyOf('l'));
    EXPECT_EQ(Player().Stato, eAereoState::LANCIO);
    EXPECT_FALSE(Control("Launch").Object().IsActive());
}

TEST_F(ControlPanelTest, AGamepadPluggedInLaterFliesAndItsStartPressDoesNotLaunch) {
    Open(OnTheCatapult);
    InputFeed::SetGamepadConnected(true);
    // This press only starts the mission. The aircraft must still be waiting on the catapult
    // afterwards, and a separate press, at full power, launches it.
    Tap(Key::PadSouth);
    ASSERT_EQ(ShownView(), "InGame");
    EXPECT_EQ(Player().Stato, eAereoState::LANCIOPRONTO);

    InputFeed::SetPadAxis(PadAxis::RightTrigger, 1);
    Hold(Key::PadLeftShoulder, 4);
    EXPECT_EQ(Hub().Potenza, 1);
    EXPECT_LT(Hub().Rudder, -0.7f);
    Tap(Key::PadSouth);
    EXPECT_EQ(Player().Stato, eAereoState::LANCIO);
}

TEST_F(ControlPanelTest, SimpleControlsWorkTheBrakeAndTheFlapsForThePlayer) {
    Fly(InTheAir);
    // The brake follows the throttle in steps: none at 0.4, half at exactly 0.1, full just below
    // it at 0.099.
    for (const auto& [throttle, brake] : {std::pair{0.4f, 0.0f}, {0.1f, 0.5f}, {0.099f, 1.0f}}) {
        Hub().setPotenza(throttle);
        EXPECT_EQ(Player().AirBrake, brake);
    }
    ASSERT_EQ(Player().LandingGearState, eGearState::UP);
    Click("Gear");
    // The flaps are never touched here: lowering the gear alone must bring them to 40.
    game.Advance(5.5f);
    EXPECT_EQ(Player().LandingGearState, eGearState::DOWN);
    EXPECT_EQ(Player().Flaps, 40);
}

TEST_F(ControlPanelTest, FullControlsRefuseTheGearAtSpeedAndReleaseTheBrake) {
    Master::SetControlModeFull(true);
    Fly(InTheAir);
    // Long enough at rising power to pass the lowering limit; the assertion after it makes sure
    // that the refusal is really put to the test.
    Hold(KeyOf('s'), 25);
    ASSERT_GT(Player().Velocita, SingleControlManager_SwitchGear::MaxLoweringSpeed);
    Tap(KeyOf('g'));
    EXPECT_EQ(Player().LandingGearState, eGearState::UP);
    ASSERT_TRUE(Scene::Find("speedEvidence"));
    // The speed, and the limit.
    const std::string& why = Scene::Find("speedEvidence")->GetInChildren<Label>()->Text;
    EXPECT_THAT(why, testing::EndsWith(" kt: gear below 349 kt"));
    // The text opens with the current speed. The conversion stops at the first character that is
    // no digit, so " kt" and the limit behind it are ignored.
    EXPECT_GT(std::stoi(why), 349);

    // The key stays down until it is set to false, unlike a tap, so the brake has a full second to
    // come out.
    InputFeed::SetKey(KeyOf('b'), true);
    game.Advance(1);
    EXPECT_EQ(Player().AirBrake, 1);
    InputFeed::SetKey(KeyOf('b'), false);
    game.Advance(2);
    EXPECT_EQ(Player().AirBrake, 0);
    EXPECT_FALSE(Scene::Find("speedEvidence"));
}

/// A press of G that the gear does not follow says why: a lesson has locked it for now, or it is still moving.
TEST_F(ControlPanelTest, TheSimpleControlsSayWhyTheGearStaysPut) {
    Fly(InTheAir);
    // Gives an empty text when no warning is on show, so that silence can be compared like any
    // message.
    const auto why = [] {
        const SceneObject* warning = Scene::Find("speedEvidence");
        return warning ? warning->GetInChildren<Label>()->Text : std::string();
    };
    Control("Gear").SetControlsDisabled(true);
    Tap(KeyOf('g'));
    EXPECT_EQ(Player().LandingGearState, eGearState::UP);
    EXPECT_EQ(why(), Localization::Get("control_gear_later"));

    Control("Gear").SetControlsDisabled(false);
    // Lets the first warning run out, so that a text seen later can only come from a later press.
    game.Advance(3);
    ASSERT_EQ(why(), "");
    Tap(KeyOf('g'));
    ASSERT_EQ(Player().LandingGearState, eGearState::TODOWN);
    EXPECT_EQ(why(), "");
    // A press while the gear travels must neither stop nor reverse it.
    Tap(KeyOf('g'));
    EXPECT_EQ(Player().LandingGearState, eGearState::TODOWN);
    EXPECT_EQ(why(), Localization::Get("control_gear_moving"));
}

TEST_F(ControlPanelTest, TheLandingCallAsksForTheGearOnlyWhileItIsUp) {
    Fly(InTheAir);
    // The whole text, once it has been typed out after the radio's call.
    const auto call = [&] {
        // Looks four times a second for ten seconds and keeps the longest text, as the label may
        // be partly typed or already cleared at any one look.
        std::string longest;
        for (int look = 0; look < 40; ++look) {
            game.Advance(0.25f);
            const std::string& shown = TheLevel().GUIMessage->Label->Text;
            if (shown.size() > longest.size()) longest = shown;
        }
        return longest;
    };
    // The step is found by its type, not by a fixed number, so steps may be added before it in the
    // level.
    const auto landing = std::ranges::find_if(
        TheLevel().Steps, [](const auto& step) { return dynamic_cast<const LevelStep_LandingCarrier*>(step.get()); });
    ASSERT_NE(landing, TheLevel().Steps.end());
    TheLevel().SetStep(static_cast<int>(landing - TheLevel().Steps.begin()));
    ASSERT_EQ(Player().LandingGearState, eGearState::UP);
    EXPECT_THAT(call(), testing::HasSubstr("lower the gear"));

    Tap(KeyOf('g'));
    // The call is heard again after the pause, now with the gear on its way down. Any longer text
    // within the ten seconds would win, so the old request must not return.
    PauseAndResume();
    EXPECT_EQ(call(), Localization::Get("msg_clearedland_geardown"));
}

TEST_F(ControlPanelTest, APauseChangesNeitherTravellingFlapsNorTheWingSwitch) {
    Master::SetControlModeFull(true);
    Fly(InTheAir, "F14");
    Tap(KeyOf('v'));
    Tap(KeyOf('v'));
    Tap(KeyOf('y'));
    // The pause falls while the flaps are still moving, so both their target and the position of
    // the wing switch have to survive it.
    PauseAndResume();
    game.Advance(4);
    EXPECT_EQ(Player().Flaps, 15);
    EXPECT_TRUE(dynamic_cast<SingleControlManager_Switch&>(Control("Wings")).Checked());
}

TEST_F(ControlPanelTest, HasEveryPartThatALessonPointsAt) {
    Master::SetControlModeFull(true);
    Fly(OnTheCatapult);
    std::vector<std::string> errors;
    // The observer writes to a local list, so it is removed again before the test ends. Each line
    // is copied, since it arrives only as a view.
    Log::Observe([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Error) errors.emplace_back(line);
    });
    const std::pair<const char*, const char*> highlights[] = {
        {"Help", "Background"}, {"Help", "up"},    {"Help", "down"},     {"Help", "left"}, {"Help", "right"},
        {"Throttle", "up"},     {"Flaps", "down"}, {"AirBrake", "down"}, {"Gear", "gear"}, {"Launch", "Background"}};
    for (const auto& [control, verb] : highlights) Control(control).Evidence(verb);
    Log::Observe({});
    EXPECT_THAT(errors, testing::IsEmpty());

    Control("Launch").StopEvidence();
    // The catapult fires at full power only.
    Hold(KeyOf('s'), 3);
    // Also shows that the button still works after it has been highlighted.
    Click("Launch");
    EXPECT_EQ(Player().Stato, eAereoState::LANCIO);
}

TEST_F(ControlPanelTest, TheRadarLightsEachPartThatALessonNames) {
    Fly(OnTheCatapult);
    SingleControlManager& radar = Control("Radar");
    const std::pair<const char*, const char*> parts[] = {{"Radar", "Background"},
                                                         {"PointTo", "targetPivot/PointTo"},
                                                         {"TargetName", "TargetName"},
                                                         {"TargetDistance", "TargetDistance"},
                                                         {"TargetOrientation", "TargetOrientation"}};
    // The verb is the lesson's word and the path is where the part hangs below the radar; PointTo,
    // for one, sits under a pivot.
    for (const auto& [verb, path] : parts) {
        SCOPED_TRACE(verb);
        SceneObject* part = radar.Object().FindChild(path);
        ASSERT_TRUE(part);
        radar.Evidence(verb);
        game.Advance(0.1f);
        EXPECT_TRUE(part->ActiveSelf());
        // Less than full green means that the part is tinted and no longer plain white.
        EXPECT_LT(part->Get<Widget>()->Tint.g, 1);
        radar.StopEvidence();
        EXPECT_FALSE(part->ActiveSelf());
    }
}

} // namespace
} // namespace torvane
