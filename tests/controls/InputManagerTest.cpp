/*
 * Checks how raw input becomes flight values and how keys are bound again, on a bare InputManager
 * without a mission. Sensor, key and pad states are fed in, the game is advanced so that they are
 * read, and the results are compared in the hub, the settings, the labels or the bindings. The
 * game state is forced to playing, as the flaps travel only then.
 */
#include "controls/InputManager.h"

#include "controls/InputKeyText.h"
#include "controls/InputKeys.h"
#include "controls/JoyBinder.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Master.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

class InputManagerTest : public GameTest {
protected:
    // Runs after the hub below has been created, since members are initialised before the
    // constructor's body.
    InputManagerTest() { Master::GameState = eGameState::PLAYING; }

    void Tap(Key key) {
        InputFeed::Tap(key);
        game.Advance(0.1f);
    }

    InputManager& hub = Scene::Create("InputManager").Add<InputManager>();
};

TEST_F(InputManagerTest, ScalesTheTiltFromTheCalibratedPitch) {
    // Gravity as a device pitched by this angle would feel it: level gives (0, 0, -1), and -40
    // degrees gives about (0, -0.64, -0.77). The sideways part is added without rescaling.
    const auto hold = [&](float pitch, float sideways) {
        InputFeed::SetAcceleration({sideways, SinDeg(pitch), -CosDeg(pitch)});
        game.Advance(0.1f);
    };
    hold(-40, 0);
    hub.SetCalibration();
    EXPECT_NEAR(Settings::GetFloat("OffsetPitch"), -40, 0.01f);

    Master::SetSensitivity(1);
    // The pitch is 10 degrees from the calibrated -40 and comes out as 12. Sideways, 1.2 times 90
    // is 108, which is scaled by 1.4 in PitchYaw but held to 89 in YawNoSens.
    hold(-30, -1.2f);
    EXPECT_THAT(hub.PitchYaw, IsNear(Vec3(12, 0, 108 * 1.4f), 0.01f));
    EXPECT_EQ(hub.YawNoSens, 89);
}

TEST_F(InputManagerTest, AnArrowHeldOnAMenuDoesNotSpoilTheCalibration) {
    // The arrow steers as well, but calibration must take only the tilt of the device.
    InputFeed::SetKey(Key::Up, true);
    game.Advance(1);
    hub.SetCalibration();
    EXPECT_EQ(hub.OffsetPitch, 0);
}

TEST_F(InputManagerTest, FlapsTravelOnlyWhilePlayingAndArriveExactly) {
    Master::SetPaused(true);
    hub.SetFlapTo(40);
    game.Advance(1);
    EXPECT_EQ(hub.Flaps, 0);

    // The target set during the pause is kept, so the flaps set off without being asked again.
    Master::SetPaused(false);
    game.Advance(1);
    // About 63 percent of the way after one second: the travel slows as it nears the target. At
    // that rate alone it would still be 0.7 short after four seconds, yet it must end on exactly
    // 40.
    EXPECT_NEAR(hub.Flaps, 25.4f, 0.5f);
    game.Advance(3);
    EXPECT_EQ(hub.Flaps, 40);
}

TEST_F(InputManagerTest, AReboundKeyIsStoredAndWorksInFlight) {
    SceneObject& row = Scene::Create("Row", [](SceneObject& object) {
        auto& text = object.Add<InputKeyText>();
        text.KeyPrefCode = "KeyGear";
        text.LblKey = &object.Add<Label>();
    });
    // A reference to the label's own text, so the later checks see it change.
    const std::string& shown = row.Get<Label>()->Text;
    EXPECT_EQ(shown, "[ G ]");

    row.Get<InputKeyText>()->changeClick();
    // These keys are refused, and the row goes on waiting for a usable one.
    for (Key reserved : {Key::Tab, Key::Return, Key::Escape, Key::Left, KeyOf('t'), KeyOf('a'), KeyOf('d')})
        Tap(reserved);
    EXPECT_EQ(shown, "PRESS...");

    Tap(KeyOf('u'));
    EXPECT_EQ(shown, "[ U ]");
    EXPECT_EQ(Settings::GetInt("KeyGear"), 'u');
    // Only the keyboard's half of the binding changes; the gamepad's button stays.
    EXPECT_THAT(Input::KeysOf(Buttons::GearDown), testing::ElementsAre(KeyOf('u'), Key::PadEast));
}

TEST_F(InputManagerTest, AKeyGivenToASecondTaskSwapsWithTheFirst) {
    const auto row = [](const char* setting) -> SceneObject& {
        return Scene::Create(setting, [&](SceneObject& object) {
            auto& text = object.Add<InputKeyText>();
            text.KeyPrefCode = setting;
            text.LblKey = &object.Add<Label>();
        });
    };
    SceneObject& flapsUp = row("KeyFlapsUp");
    SceneObject& throttleDown = row("KeyThrottleDown");

    throttleDown.Get<InputKeyText>()->changeClick();
    // F belongs to the flaps and X to the throttle until now. The flaps take over X, so neither
    // task is left without a key, and their row updates although it was never clicked.
    Tap(KeyOf('f'));
    EXPECT_EQ(Settings::GetInt("KeyThrottleDown"), 'f');
    EXPECT_EQ(Settings::GetInt("KeyFlapsUp"), 'x');
    EXPECT_EQ(throttleDown.Get<Label>()->Text, "[ F ]");
    EXPECT_EQ(flapsUp.Get<Label>()->Text, "[ X ]");
    EXPECT_THAT(Input::KeysOf(Buttons::FlapsUp), testing::Contains(KeyOf('x')));
    EXPECT_THAT(Input::KeysOf(Buttons::FlapsUp), testing::Not(testing::Contains(KeyOf('f'))));
}

TEST_F(InputManagerTest, ALeverLeavesItsSliderAloneUntilItFirstMoves) {
    auto& slider = Scene::Create("Throttle").Add<Slider>();
    slider.SetValue(0.9f);
    Input::BindAxis("Lever", {.Pad = PadAxis::RightY});
    Scene::Create("Binder").Add<JoyBinder>().JoyMappings = {{.AxisName = "Lever", .target = &slider.Object()}};
    game.Advance(0.1f);
    // An axis that has not moved yet must not overwrite the value that the slider already has.
    EXPECT_EQ(slider.Value(), 0.9f);

    InputFeed::SetPadAxis(PadAxis::RightY, -1);
    game.Advance(0.1f);
    EXPECT_EQ(slider.Value(), 0);
}

} // namespace
} // namespace torvane
