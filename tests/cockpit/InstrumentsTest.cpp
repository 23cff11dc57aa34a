/*
 * Checks cockpit instruments one at a time, without a cockpit around them. A test writes the
 * values of flight into the shared StateManager, lets the game advance so that the instruments
 * pick them up, and reads back the label's text, the sprite's size or the object's position and
 * angle. Values are given in feet and knots and multiplied by the unit constants on their way into
 * the state. Instruments that refresh on a timer need an advance longer than their interval. Rules
 * that are plain functions are tested directly, without a game.
 */
#include "cockpit/Instruments.h"
#include "aircraft/StateManager.h"
#include "cockpit/ApproachAids.h"
#include "cockpit/CockpitView.h"
#include "cockpit/EnableAlso.h"
#include "cockpit/EngineGauges.h"
#include "cockpit/EventForward.h"
#include "cockpit/Hud.h"
#include "cockpit/Readouts.h"
#include "cockpit/SimpleRotation.h"
#include "cockpit/TargetMarks.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "game/maths/Units.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/TargetTag.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

using Units::Foot, Units::Knot;

/// Instruments on objects of their own, over a snapshot that the test writes.
class InstrumentsTest : public GameTest {
protected:
    // Members are initialised before this body runs, so the StateManager is already in the scene
    // when the game is set to playing.
    InstrumentsTest() { Master::GameState = eGameState::PLAYING; }

    template <class Kind>
    Kind& Instrument(std::string_view name = "Instrument") {
        SceneObject& object = Scene::Create(name);
        object.Add<Label>();
        object.Add<Sprite>("", Vec2(10, 10));
        // The instrument goes on last, when the label and the sprite are already there for it to
        // find.
        return object.Add<Kind>();
    }
    static const std::string& TextOf(const Behaviour& instrument) { return instrument.Object().Get<Label>()->Text; }

    StateManager& state = Scene::Create("StateManager").Add<StateManager>();
};

TEST_F(InstrumentsTest, ReadoutsTruncateWhereTheyShowWholeNumbersAndRoundWhereTheyFormat) {
    using Mode = GUI_CurrentAltidute_Label::AltitudeMode;
    // Two modes split one altitude between two labels: 12005 ft reads "12" in Kilo and "005" in
    // Kilo_Part, where the zeros in front must stay.
    auto& total = Instrument<GUI_CurrentAltidute_Label>();
    auto& kilo = Instrument<GUI_CurrentAltidute_Label>();
    auto& part = Instrument<GUI_CurrentAltidute_Label>();
    kilo.Mode = Mode::Kilo;
    part.Mode = Mode::Kilo_Part;
    auto& speed = Instrument<GUI_CurrentSpeed_Label>();
    auto& rounded = Instrument<GUISpeed>();
    auto& grouped = Instrument<GUIAlt>();

    struct Case {
        float Feet, Knots;
        std::string Total, Kilo, Part, Speed, Rounded, Grouped;
    };
    // The fractions are chosen to tell the two rules apart: 999.5 ft is cut to "999" but rounded
    // to "1,000", and 250.6 knots gives "250" against "251".
    for (const Case& c : {Case{999.5f, 0.9f, "999", "0", "999", "0", "1", "1,000"},
                          Case{1000.2f, 12.4f, "1000", "1", "000", "12", "12", "1,000"},
                          Case{12005.6f, 250.6f, "12005", "12", "005", "250", "251", "12,006"}}) {
        state.Altitude = c.Feet * Foot;
        state.Speed = c.Knots * Knot;
        // Long enough for all six readouts to refresh on their timers before they are read.
        game.Advance(0.6f);
        EXPECT_EQ(TextOf(total), c.Total);
        EXPECT_EQ(TextOf(kilo), c.Kilo);
        EXPECT_EQ(TextOf(part), c.Part);
        EXPECT_EQ(TextOf(speed), c.Speed);
        EXPECT_EQ(TextOf(rounded), c.Rounded);
        EXPECT_EQ(TextOf(grouped), c.Grouped);
    }
}

TEST_F(InstrumentsTest, TargetMarksReadTheNearestWholeFigure) {
    auto& feet = Instrument<GUI_Target_Altidute_Label>();
    auto& knots = Instrument<GUI_Target_Speed_Label>();
    struct Case {
        float Feet, Knots;
        std::string FeetText, KnotsText;
    };
    // A target of 2000 ft may come back from its conversion a hair below the whole number, and
    // cutting 1999.99 would show 1999. Rounding gives 2000, while 1999.4 still reads 1999.
    for (const Case& c : {Case{1999.99f, 249.99f, "2000", "250"}, Case{2000, 250, "2000", "250"},
                          Case{2000.4f, 250.4f, "2000", "250"}, Case{1999.4f, 249.6f, "1999", "250"}}) {
        state.TargetAlt = c.Feet * Foot;
        state.TargetSpeed = c.Knots * Knot;
        game.Advance(0.6f);
        EXPECT_EQ(TextOf(feet), c.FeetText) << c.Feet;
        EXPECT_EQ(TextOf(knots), c.KnotsText) << c.Knots;
    }
}

// A lesson places its one gate anew ahead for each pass, under the same name: the radar went on reading the last
// gate's distance, or the airbase's, for a while under the new gate's name.
TEST_F(InstrumentsTest, TheDistanceReadoutsFollowATargetThatLeapsAtOnce) {
    auto& navigation = Scene::Create("Navigation").Add<KW_NavigationManager>();
    SceneObject& gate = Scene::Create("Gate");
    // The aircraft stands at the origin, so z is the distance: 2000 m is 1.08 nautical miles,
    // shown as 1.1, and 6500 m is 3.51, shown as 3.5.
    gate.SetPosition({0, 0, 2000});
    auto& tag = gate.Add<TargetTag>("GATE");
    auto& radar = Instrument<GUI_Target_Distance_Label>();
    // Far slower than the leap, so that only the leap can explain a new figure.
    radar.SetEnabled(false);
    // Set while the readout is disabled, so that the interval is in place when it is enabled
    // again. The whole test runs for 0.15 s, far less than these 5 s.
    radar.updateEvery = 5;
    radar.SetEnabled(true);
    auto& cockpit = Instrument<GUIDistance>();
    navigation.SetTargetTag(&tag);
    game.Advance(0.05f);
    EXPECT_EQ(TextOf(radar), "1.1");
    EXPECT_EQ(TextOf(cockpit), "1.1");

    gate.SetPosition({0, 0, 6500});
    game.Advance(0.05f);
    EXPECT_EQ(TextOf(radar), "3.5");
    EXPECT_EQ(TextOf(cockpit), "3.5");

    // Flown towards between two refreshes, the figures wait for the next.
    state.AircraftPosition = {0, 0, 200};
    game.Advance(0.05f);
    EXPECT_EQ(TextOf(radar), "3.5");
    EXPECT_EQ(TextOf(cockpit), "3.5");
}

TEST_F(InstrumentsTest, TimedReadoutsHoldStillWhileGameTimeStands) {
    auto& speed = Instrument<GUI_CurrentSpeed_Label>();
    state.Speed = 100 * Knot;
    game.Advance(0.3f);
    Time::SetScale(0);
    state.Speed = 200 * Knot;
    // A whole second of real time, several times the interval of the readout, but no game time
    // passes at scale 0.
    game.Advance(1);
    EXPECT_EQ(TextOf(speed), "100");
    Time::SetScale(1);
    game.Advance(0.3f);
    EXPECT_EQ(TextOf(speed), "200");
}

TEST_F(InstrumentsTest, WithoutALimitTheClockCountsUp) {
    auto& clock = Instrument<GUI_CurrentTime_Label>();
    // 187.9 s is 3 minutes and 7.9 seconds, and the fraction is dropped.
    state.LevelTime = 187.9f;
    game.Advance(0.3f);
    EXPECT_EQ(TextOf(clock), "03:07") << "with no level there is no limit";
}

TEST_F(InstrumentsTest, TheLadderRollsAgainstTheAircraftAndTheBankPointerStopsAt45) {
    auto& frame = Instrument<GUI_HUD>();
    frame.InternalScale = &frame.Object().AddChild("Ladder");
    auto& bank = Instrument<GUI_HUD_Bank>();
    auto& compass = Instrument<GUI_HUD_Compass>();
    struct Case {
        Vec3 Attitude;
        float LadderY, Roll, Bank, StripX;
    };
    // In the first case a pitch of 350 counts as -10 and moves the ladder down by ten times the
    // factor. In the second a roll of 300 counts as -60, so the frame turns by +60 while the bank
    // pointer stops at 45. Headings 10 and 370 are the same direction and must give the same strip
    // position.
    for (const Case& c : {Case{{350, 10, 30}, -10 * frame.factor, -30, -30, -200},
                          Case{{10, 370, 300}, 10 * frame.factor, 60, 45, -200}}) {
        state.AircraftEulerAngles = c.Attitude;
        game.Advance(0.1f);
        EXPECT_NEAR(frame.InternalScale->LocalPosition().y, c.LadderY, 0.01f);
        // Angles are brought back to a signed half turn before the comparison, as -30 may be read
        // back as 330.
        EXPECT_NEAR(SignedAngle(frame.Object().LocalEulerAngles().z), c.Roll, 0.01f);
        EXPECT_NEAR(SignedAngle(bank.Object().LocalEulerAngles().z), c.Bank, 0.01f);
        EXPECT_NEAR(compass.Object().LocalPosition().x, c.StripX, 0.01f);
    }
}

TEST_F(InstrumentsTest, ATapeRelabelsOnlyWhenItCrossesIntoAnotherBand) {
    SceneObject& object = Scene::Create("Tape");
    object.SetActive(false);
    SceneObject& labels = object.AddChild("Labels");
    std::vector<Label*> texts;
    texts.reserve(4);
    // The text "scene" marks a label that the tape has not yet written.
    for (int i = 0; i < 4; ++i) texts.push_back(&labels.AddChild("Label").Add<Label>("scene"));
    auto& tape = object.Add<GUI_Ruler_Alt>();
    tape.targetValue = &object.AddChild("Target");
    const auto shown = [&] {
        std::vector<std::string> values;
        values.reserve(texts.size());
        for (const Label* label : texts) values.push_back(label->Text);
        return values;
    };

    // Set while the object is inactive, so that this is the first altitude the tape sees.
    state.Altitude = -30 * Foot;
    object.SetActive(true);
    game.Advance(0.1f);
    EXPECT_EQ(shown(), std::vector<std::string>(4, "scene")) << "band -1 is where the tape starts";

    state.Altitude = 99.5f * Foot;
    state.TargetAlt = 199.5f * Foot;
    // Switching off and on makes the tape start afresh, so one short frame is enough for the new
    // altitude. The changes further down are made while it runs and are given seconds to arrive.
    object.SetActive(false);
    object.SetActive(true);
    game.Advance(0.02f);
    // The labels run from the top down in steps of 20 ft.
    EXPECT_EQ(shown(), (std::vector<std::string>{"130", "110", "90", "70"}));
    // The target lies 100 ft above the altitude, but its mark is held at 72.
    EXPECT_NEAR(tape.targetValue->LocalPosition().y, 72, 0.01f) << "100 ft above is past the limit";

    state.Altitude = 140 * Foot;
    game.Advance(3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"170", "150", "130", "110"}));

    state.Altitude = 10 * Foot;
    game.Advance(10);
    // The fourth label would stand for -10 ft and is left blank.
    EXPECT_EQ(shown(), (std::vector<std::string>{"50", "30", "10", ""})) << "no label below zero";
}

TEST_F(InstrumentsTest, TheClimbPointerTurnsColourBeyondItsScale) {
    auto& pointer = Instrument<GUI_PFD_Vertical_Speed>();
    pointer.scale = 6000;
    pointer.startPosition = 0;
    pointer.extension = 100;
    Widget& widget = *pointer.Object().Get<Widget>();
    // The offset is the rate divided by the scale, times the extension: 3000 / 6000 * 100 = 50. At
    // -9000 it would be -150, so it is held at -100 and the colour changes; -50 gives -0.833 and
    // keeps the normal colour.
    for (const auto [feetPerMinute, y, outOfScale] :
         {std::tuple{3000.0f, 50.0f, false}, {-9000.0f, -100.0f, true}, {-50.0f, -0.833f, false}}) {
        // The state takes metres per second: 3000 ft per minute is 50 ft per second, times the
        // length of a foot.
        state.VerticalSpeed = feetPerMinute / 60 * Foot;
        pointer.Object().SetActive(false);
        pointer.Object().SetActive(true);
        game.Advance(0.02f);
        EXPECT_NEAR(pointer.Object().LocalPosition().y, y, 0.01f) << feetPerMinute;
        EXPECT_EQ(widget.Tint, outOfScale ? pointer.outOfScaleColor : pointer.normalColor) << feetPerMinute;
    }
}

TEST_F(InstrumentsTest, TheSpeedTrendHangsBelowItsStartOnADeceleration) {
    auto& trend = Instrument<GUI_CurrentSpeedDelta>();
    trend.scale = 10;
    Sprite& bar = *trend.Object().Get<Sprite>();
    // A change of 5 on a scale of 10 fills 25, so a full bar is 50. A change of -20 is past the
    // scale and stops at 50. The height stays positive for a deceleration, and the bar is moved
    // down by that height instead.
    for (const auto [change, height, y] :
         {std::tuple{5.0f, 25.0f, 0.0f}, {-20.0f, 50.0f, -50.0f}, {0.0f, 0.0f, 0.0f}}) {
        state.DeltaSpeed = change;
        // Called directly, so the result depends on no timer or frame.
        trend.UpdateNow();
        EXPECT_EQ(bar.Size.y, height) << change;
        EXPECT_EQ(trend.Object().LocalPosition().y, y) << change;
    }
}

TEST(NeedlesTest, TheAirspeedNeedleFollowsItsFourScalesAndRestsOnItsStop) {
    // The fixed points are 20, 180, 500 and 1400 knots, with straight lines between them: 100 lies
    // halfway from 20 to 180 and gives 45 degrees. Below 20 the needle stays at 0; just above 1400
    // it drops to -35.
    for (const auto [knots, degrees] :
         {std::pair{20.0f, 0.0f}, {180, 90}, {500, 180}, {1400, 315}, {1400.5f, -35}, {10, 0}, {100, 45}})
        EXPECT_NEAR(AnalogicSpeed::Angle(knots), degrees, 0.001f) << knots;
}

TEST(NeedlesTest, TheFuelGaugeHasSevenSteps) {
    // Steps run from 0 to 6. Exactly half a tank already belongs to step 4, and the smallest rest
    // still shows step 1, so that step 0 tells of an empty tank.
    for (const auto [left, step] : {std::pair{1.0f, 6}, {0.8f, 5}, {0.5f, 4}, {0.16f, 1}, {0.001f, 1}, {0.0f, 0}})
        EXPECT_EQ(GUIFuel::Step(left), step) << left;
}

TEST_F(InstrumentsTest, TheAltimeterTurnsOncePerThousandFeetInFineMode) {
    auto& fine = Instrument<AnalogicAlt>();
    fine.mode100 = true;
    auto& coarse = Instrument<AnalogicAlt>();
    state.Altitude = 1250 * Foot;
    // Gives the needles time to settle. At 1250 ft the fine one has made one and a quarter turns,
    // 450 degrees; the coarse one turns once in 10,000 ft and stands at 45.
    game.Advance(10);
    // Euler angles come back wrapped, so compare the turn itself.
    EXPECT_NEAR(DeltaAngle(fine.Object().LocalEulerAngles().z, 450), 0, 0.5f);
    EXPECT_NEAR(DeltaAngle(coarse.Object().LocalEulerAngles().z, 45), 0, 0.1f);
}

// No engine is written into the state, so index 3 has nothing behind it and must be read as zero.
TEST_F(InstrumentsTest, AGaugeOfAnEngineThatTheTypeLacksReadsNothing) {
    auto& arc = Instrument<GUI_Engine_Oil_Display>();
    arc.engineIndex = 3;
    auto& label = Instrument<GUI_Engine_Oil_Label>();
    label.engineIndex = 3;
    game.Advance(0.1f);
    EXPECT_EQ(arc.CurrentAmount(), 0);
    // The arc of an amount of zero is not empty: it keeps the base fill.
    EXPECT_FLOAT_EQ(arc.Object().Get<Sprite>()->FillAmount, GUI_Engine_Display::baseFiller);
    EXPECT_EQ(TextOf(label), "0");
}

TEST(ApproachAidsTest, DeviationsFoldIntoAHalfTurn) {
    // Beyond a quarter turn the deviation is taken from the opposite direction: 170 becomes 170 -
    // 180 = -10. Exactly -90 stays as it is.
    for (const auto [degrees, folded] : {std::pair{170.0f, -10.0f}, {-170, 10}, {45, 45}, {-90, -90}})
        EXPECT_EQ(FoldedDeviation(degrees), folded);
}

TEST(TargetMarksTest, AMarkOutOfViewGoesToTheBorderTowardTheTarget) {
    struct Case {
        Vec3 Viewport;
        Vec2 Edge;
    };
    // The third number is the depth, negative behind the camera, where the projected picture is
    // mirrored. So 0.55, slightly right of the middle, means a target to the left, and the mark
    // goes all the way to the left border.
    for (const Case& c : {Case{{1.0f, 0.5f, 10}, {1, 0.5f}}, Case{{1.4f, 0.5f, 10}, {1, 0.5f}},
                          Case{{0.5f, 1.3f, 10}, {0.5f, 1}}, Case{{0.55f, 0.5f, -10}, {0, 0.5f}}})
        EXPECT_THAT(ScreenEdgePoint(c.Viewport), IsNear(c.Edge, 0.001f)) << c.Viewport.x << " " << c.Viewport.y;
}

TEST_F(InstrumentsTest, TheCanopyClosesToExactlyNothingEvenOnASlowFrame) {
    SceneObject& hinge = Scene::Create("Canopy");
    auto& canopy = hinge.Add<CockpitMove>();
    // Disabled first, so that the check further down proves that Close switched it on.
    canopy.SetEnabled(false);
    canopy.SetOpen();
    canopy.Close();
    // The canopy must still be moving after this, since the pause below needs a movement to hold.
    game.Advance(1.9f, 30);
    EXPECT_TRUE(canopy.Enabled());
    Master::SetPaused(true);
    const float held = canopy.Angle();
    game.Advance(1);
    EXPECT_EQ(canopy.Angle(), held) << "a pause holds it";
    Master::SetPaused(false);
    // Three long steps, the last of which may reach past the end of the movement. The angle must
    // still come out as exactly 0, with no remainder on either side.
    game.Advance(1, 3);
    EXPECT_FALSE(canopy.Enabled());
    EXPECT_EQ(canopy.Angle(), 0);
    EXPECT_NEAR(SignedAngle(hinge.LocalEulerAngles().x), 0, 0.001f);
}

TEST_F(InstrumentsTest, ForwardingShowingAlongAndTurningInRealTime) {
    SceneObject& receiver = Scene::Create("Receiver");
    auto& listener = receiver.Add<Label>();
    int clicks = 0;
    listener.Listen("Pressed", [&] { ++clicks; });
    auto& forward = Scene::Create("Button").Add<EventForward>();
    forward.onClickForward = "Pressed";
    forward.OnClick();
    forward.onClick = true;
    forward.OnClick();
    EXPECT_EQ(clicks, 0) << "no target";
    forward.target = &receiver;
    forward.OnClick();
    // With the switch off the click is not passed on even though there is a target, so the count
    // stays at 1.
    forward.onClick = false;
    forward.OnClick();
    EXPECT_EQ(clicks, 1);

    SceneObject& parent = Scene::Create("Parent");
    SceneObject& companion = Scene::Create("Companion");
    parent.AddChild("Switch").Add<EnableAlso>().RelatedGo = &companion;
    // A frame runs before the parent is switched off, so that the components have started.
    game.Advance(0.02f);
    parent.SetActive(false);
    EXPECT_FALSE(companion.ActiveSelf()) << "deactivated with its parent";
    parent.SetActive(true);
    EXPECT_TRUE(companion.ActiveSelf());

    auto& spinner = Scene::Create("Spinner").Add<SimpleRotation>();
    game.Advance(0.02f);
    Time::SetScale(0);
    game.Advance(2);
    // One degree per second against the clock of real time: two seconds give -2, and the short
    // frame before them falls within the tolerance.
    EXPECT_NEAR(SignedAngle(spinner.Object().LocalEulerAngles().z), -2, 0.05f) << "a pause stops it not";
}

TEST_F(InstrumentsTest, TheHorizonBallShowsMoreSkyAsTheNoseRises) {
    SceneObject& cockpit = Scene::Create("Cockpit");
    auto& ball = cockpit.AddChild("Ball").Add<ArtificialHorizont>();
    // Nose up by 10 degrees, heading east.
    cockpit.SetEulerAngles({-10, 90, 0});
    game.Advance(0.1f);
    // Its top leans back toward the pilot, who looks at it from behind.
    const Vec3 back = -cockpit.Forward();
    // The ball leans by 20 degrees in the world, twice the pitch: 10 come from the cockpit that
    // carries it and 10 from its own turn. Setting y to 0 keeps the reference direction level.
    EXPECT_NEAR(Dot(ball.Object().Up(), Normalized(Vec3(back.x, 0, back.z))), SinDeg(20), 0.001f);
    EXPECT_NEAR(ball.Object().Forward().y, SinDeg(20), 0.001f);
}

} // namespace
} // namespace torvane
