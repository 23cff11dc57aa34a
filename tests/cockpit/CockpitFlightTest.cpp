/*
 * Flies an aircraft and checks that its instruments agree with the world they measure and stay
 * clear of each other on the screen. A typical test starts a flight, picks a view with Tab, pins
 * the aircraft to a known pose with HoldAt, then compares a widget's place, text or state with a
 * value worked out from the scene. Places are compared in screen pixels or in canvas units, and
 * Canvas::FromScreen turns the first into the second. Tests that go through several screen sizes
 * set the size first and then start a new flight for it.
 */
#include "aircraft/StateManager.h"
#include "aircraft/engines/Engine.h"
#include "cockpit/ApproachAids.h"
#include "cockpit/EngineGauges.h"
#include "cockpit/Hud.h"
#include "cockpit/Instruments.h"
#include "cockpit/Readouts.h"
#include "cockpit/TargetMarks.h"
#include "controls/ControlPanelManager.h"
#include "controls/SingleControlManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"
#include "game/maths/Units.h"
#include "levels/Manager.h"
#include "navigation/KW_ILS.h"
#include "navigation/KW_NavigationManager.h"
#include "support/CockpitTest.h"

#include <fmt/format.h>

#include <tuple>

namespace torvane {
namespace {

class CockpitFlightTest : public CockpitTest {
protected:
    static ControlPanelManager& Panel() { return *ControlPanelManager::instance; }
    // Searches below the control panel only, so the cockpit's gauges and the target marks have to
    // be looked up through TheLevel() instead.
    template <class Kind>
    static Kind& Shown() {
        auto* found = Panel().Object().GetInChildren<Kind>();
        EXPECT_TRUE(found);
        return *found;
    }
    static KW_NavigationManager& Navigation() { return *KW_NavigationManager::instance; }
    /// Holds the aircraft still at a point, for the instruments to measure.
    void HoldAt(Vec3 position, Vec3 eulerAngles, float seconds) {
        // The pose is set again before each 0.02 s step because the simulation goes on in between.
        // On return the aircraft has had one step of flight since it was last put in place.
        for (float time = 0; time < seconds; time += 0.02f) {
            Player().Object().SetPosition(position);
            Player().Object().SetEulerAngles(eulerAngles);
            game.Advance(0.02f);
        }
    }
};

TEST_F(CockpitFlightTest, TabGoesThroughTheViewsAndEachShowsItsOwnInstruments) {
    Fly(InTheAir);
    struct Shown {
        bool Cockpit, HeadUp, Tapes;
    };
    // The rows must stay in the order in which Tab brings up the views, since each pass presses it
    // once and expects the next row's view.
    for (const auto [view, shown] :
         {std::pair{Views::Cockpit, Shown{true, false, false}}, {Views::HeadUp, Shown{false, true, true}}}) {
        Tap(Key::Tab);
        ASSERT_EQ(TheLevel().CameraView, view);
        EXPECT_EQ(TheLevel().Cockpit->IsActive(), shown.Cockpit) << view;
        EXPECT_EQ(Panel().HUD->IsActive(), shown.HeadUp) << view;
        EXPECT_EQ(Panel().HUDLevels->IsActive(), shown.Tapes) << view;
        EXPECT_EQ(Panel().Radar->IsActive(), shown.Tapes) << view;
    }
    // The counter only bounds the loop: Tab has to come round to the outside view before it
    // reaches 10, however many mounts the aircraft has.
    for (int mount = Views::FirstMount; TheLevel().CameraView != Views::Outside; ++mount) {
        ASSERT_LT(mount, 10);
        Tap(Key::Tab);
    }
    EXPECT_TRUE(Panel().HUDNumbers->IsActive());
    EXPECT_FALSE(TheLevel().Cockpit->IsActive());
}

TEST_F(CockpitFlightTest, TheTapesMarkTheirTargetsBesideTheTicksAndClearOfTheNumbers) {
    Fly(InTheAir);
    game.Advance(0.5f);
    for (const auto [name, ticksRight] : {std::pair{"SpeedTape", true}, {"AltitudeTape", false}}) {
        SceneObject* tape = Panel().Object().FindDescendant(name);
        ASSERT_TRUE(tape) << name;
        const SceneObject& mark = *tape->FindDescendant("hud_pointer_target");
        const SceneObject& number = *tape->FindDescendant("Labels")->Children().front();
        const SceneObject& middle = *tape->FindChild("Tape");
        // Mirrors the comparison, so that one pair of inequalities serves both tapes: the ticks
        // are to the right on the speed tape and to the left on the altitude tape.
        const float side = ticksRight ? 1 : -1;
        const float markX = Pointer::ScreenPoint(mark).x, middleX = Pointer::ScreenPoint(middle).x;
        // The limit is 30 pixels on a screen 720 high and grows with the height, to 45 at 1080.
        EXPECT_GT(side * (markX - middleX), 30 * Screen::Size().y / 720) << name << ": at the ticks' edge";
        EXPECT_LT(side * (Pointer::ScreenPoint(number).x - middleX), 0) << name << ": the numbers at the other side";
    }
}

TEST_F(CockpitFlightTest, TheRadarAndItsTargetLineStayClearOfTheAltitudeTapeAtEverySize) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(960, 600), Vec2(1280, 720), Vec2(2560, 1080)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // The flight starts after the size is set, so the panel is tried as it comes up at that
        // size.
        Fly(InTheAir);
        // Far enough that the distance has three figures before its point.
        HoldAt(Player().Object().Position() + Vec3(250000, 0, 0), Player().Object().EulerAngles(), 1);
        SceneObject& radar = *Panel().Radar->FindDescendant("Radar");
        const Rect tape = ScreenRect(*Panel().Object().FindDescendant("AltitudeTape"));
        const Rect button = ScreenRect(*Panel().Object().FindDescendant("RadarButton")->Children().front());
        const Rect scope = ScreenRect(*radar.FindDescendant("radar_scope"));
        const Label& distance = *radar.GetInChildren<GUI_Target_Distance_Label>()->Object().Get<Label>();
        const Rect figure = ScreenRect(distance.Object());
        const Rect unit = ScreenRect(radar.GetInChildren<GUI_Target_Distance_Label>()->Unit->Object());
        const Rect name = ScreenRect(radar.GetInChildren<GUI_Target_Name_Label>()->Object());
        // Five characters are three figures, a point and a decimal, as in 123.4. A shorter text
        // would take less room and make the overlap checks below too easy.
        ASSERT_GE(distance.Text.size(), 5u) << size.x;
        for (const Rect& part : {scope, figure, unit, name}) {
            EXPECT_FALSE(Overlap(part, tape)) << size.x << "x" << size.y;
            EXPECT_FALSE(Overlap(part, button)) << size.x << "x" << size.y;
        }
        EXPECT_GT(unit.Min.x, figure.Max().x) << "the unit runs into the figure at " << size.x;
    }
}

TEST_F(CockpitFlightTest, TheLaunchButtonStaysClearOfTheTapesAndTheSwitchesAtEverySize) {
    for (const Vec2 size : {Vec2(1024, 768), Vec2(960, 600), Vec2(1280, 720), Vec2(2560, 1080)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // The widest row: flaps and a type's own switch beside the gear.
        Master::SetControlModeFull(true);
        // The launch button is up only while the aircraft waits on the catapult, so this test
        // needs a deck start rather than one in the air.
        Fly("0101", "F14");
        ASSERT_TRUE(Panel().LaunchButton->IsActive()) << "on the catapult";
        const Rect launch = ScreenRect(*Panel().LaunchButton->FindChild("Background"));
        for (std::string_view name :
             {"SpeedTape", "AltitudeTape", "Gear", "Flaps", "Wings", "Throttle", "RightRudder"}) {
            const SceneObject* other = Panel().Object().FindDescendant(name);
            ASSERT_TRUE(other) << name;
            // A control's own object may not match what is drawn, so its card is measured if it
            // has one, then its background, and the object itself only as a last resort.
            const SceneObject* card = other->FindChild("Card");
            if (!card) card = other->FindChild("Background");
            const Rect rect = ScreenRect(card ? *card : *other);
            EXPECT_FALSE(Overlap(launch, rect)) << name << " at " << size.x << "x" << size.y;
        }
    }
}

TEST_F(CockpitFlightTest, TheHorizonWashLiesOnTheLaddersHorizonAndTheStripsShowTheReadingAtTheTapesMiddle) {
    Fly(InTheAir);
    // Ten presses are the limit, so a missing head-up view fails the test instead of looping for
    // ever.
    for (int tab = 0; TheLevel().CameraView != Views::HeadUp; ++tab) {
        ASSERT_LT(tab, 10);
        Tap(Key::Tab);
    }
    const auto& wash = *Shown<GUI_HorizontalHudTexture>().Object().Get<Picture>();
    // Unclipped, and longer than the screen's diagonal: at any bank no edge of it shows across the ground.
    for (const torvane::Panel* panel = wash.Object().GetInParents<torvane::Panel>(); panel; panel = panel->Parent())
        EXPECT_FALSE(panel->Clip) << panel->Object().Name;
    EXPECT_GT(wash.Size.x * wash.Object().Scale().x, Length(Canvas::Size()));
    const SceneObject& ladder = *Shown<GUI_HUD>().InternalScale;
    // Kept from before the loop, so that all three pitches are measured at the same place.
    const Vec3 place = Player().Object().Position();
    for (const float pitch : {10.0f, -12.0f, 25.0f}) {
        HoldAt(place, {pitch, 30, 0}, 3);
        // The middle of the picture shows the texture at v + 0.5; the horizon is at 0.5.
        const float shown = wash.UvRect.Min.y + 0.5f;
        // The rounding takes whole repeats of the texture out of the offset. With Min.y at 0.2 the
        // middle shows 0.7 and the horizon lies 0.2 of the picture's height below it; with Min.y
        // at 1.2 the answer is the same.
        const float horizon = (0.5f - (shown - std::round(shown - 0.5f))) * wash.Size.y;
        EXPECT_NEAR(horizon, ladder.LocalPosition().y, 1) << pitch;
    }

    // Each figure stands as far from the tape's middle as its value from the reading, a strip's pitch a step.
    const StateManager& state = *StateManager::ActiveStateManager;
    struct Strip {
        const char* Tape;
        float Figures, Step, Pitch; ///< The reading in the figures' unit; a step of them; units a step.
    };
    // Speed gets 100 units for 100 knots, and altitude 50 units for every 2 thousand feet. At a
    // reading of 5 thousand feet the figure 6 must therefore stand (6 - 5) / 2 * 50 = 25 units
    // above the middle.
    for (const Strip strip : {Strip{"SpeedTape", state.Speed / Units::Knot, 100, 100},
                              Strip{"AltitudeTape", state.Altitude / Units::Foot / 1000, 2, 50}}) {
        SceneObject& tape = *Panel().Object().FindDescendant(strip.Tape);
        const float middle = Canvas::FromScreen(Pointer::ScreenPoint(*tape.FindChild("Tape"))).y;
        int checked = 0;
        for (const SceneObject* child : tape.FindDescendant("Strip")->Children()) {
            const Label* figure = child->Get<Label>();
            // The strip also has children without a label, which carry no value to compare.
            if (!figure) continue;
            const float expected = (std::stof(figure->Text) - strip.Figures) / strip.Step * strip.Pitch;
            EXPECT_NEAR(Canvas::FromScreen(Pointer::ScreenPoint(*child)).y - middle, expected, 2)
                << strip.Tape << " " << figure->Text;
            ++checked;
        }
        // Without a count, a strip that had lost its figures would pass with nothing checked.
        EXPECT_GT(checked, 10) << strip.Tape;
    }

    // The speed tape runs at the pitch of its hundreds, so that "400" stands level with the tape's 400, not its 380.
    SceneObject& speed = *Panel().Object().FindDescendant("SpeedTape");
    const float middle = Canvas::FromScreen(Pointer::ScreenPoint(*speed.FindChild("Tape"))).y;
    const float knots = speed.GetInChildren<GUI_Ruler_Speed>()->CurrentValue();
    int labelled = 0;
    for (const SceneObject* child : speed.FindDescendant("Labels")->Children()) {
        const Label* figure = child->Get<Label>();
        // An unused label has an empty text, on which std::stof would throw.
        if (!figure || figure->Text.empty()) continue;
        // One knot is one canvas unit here, so at 380 knots the figure 400 must stand 20 units
        // above the middle.
        EXPECT_NEAR(Canvas::FromScreen(Pointer::ScreenPoint(*child)).y - middle, std::stof(figure->Text) - knots, 1)
            << figure->Text << " at " << knots << " knots";
        ++labelled;
    }
    EXPECT_GE(labelled, 3) << "none below zero";
}

TEST_F(CockpitFlightTest, TheFlightPathMarkerLiesOnThePointFlownAtAtAnySize) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Fly(InTheAir);
        for (int tab = 0; TheLevel().CameraView != Views::HeadUp; ++tab) {
            ASSERT_LT(tab, 10);
            Tap(Key::Tab);
        }
        // A climbing turn.
        InputFeed::SetKey(KeyOf('s'), true);
        InputFeed::SetKey(Key::Right, true);
        game.Advance(0.6f);
        InputFeed::SetKey(Key::Right, false);
        // The turn key is up but the climb key is still held; the last 1.5 s fly with both
        // released before anything is measured.
        game.Advance(2);
        InputFeed::SetKey(KeyOf('s'), false);
        game.Advance(1.5f);

        const Camera& camera = *TheLevel().CockpitCamera->Get<Camera>();
        // The expected place comes from the velocity and not from the nose: a point hudfpm::Reach
        // ahead along the flight path, projected through the cockpit camera and converted to
        // canvas units.
        const Vec3 ahead = Player().Object().Position() + Normalized(Player().Velocity) * hudfpm::Reach;
        const Vec2 expected = Canvas::FromScreen(Vec2(camera.WorldToScreen(ahead)));
        const Vec2 shown = Shown<hudfpm>().Object().LocalPosition();
        // A marker stuck at the centre must not pass, so the flight path has to be clearly away
        // from it.
        EXPECT_GT(Length(expected), 5) << "the turn moved the marker off the nose";
        EXPECT_THAT(shown, IsNear(expected, 4.0f)) << size.x;
    }
}

TEST_F(CockpitFlightTest, TheLandingAidShowsLowOnThePathAndHighAtItsAngles) {
    Fly(InTheAir);
    // The aid reads nothing with the gear up, as the end of the test confirms, so the gear must be
    // down for the cases below.
    Player().GearDown();
    const KW_ILS* marker = Navigation().CurrentILS();
    ASSERT_TRUE(marker) << "the flight's target is the carrier";
    struct Case {
        float Degrees, Metres;
        GUIIflols::State State;
        float Aside = 0; ///< Degrees round the marker from the approach line.
    };
    // The first three cases change only the angle, the fourth only the distance, and the last four
    // go round the marker at a good angle: 10 degrees to either side still gives a reading, 60
    // does not.
    for (const Case& c : {Case{2, 3000, GUIIflols::Low}, Case{3.5f, 3000, GUIIflols::OnPath},
                          Case{6, 3000, GUIIflols::High}, Case{3.5f, 6500, GUIIflols::None},
                          Case{3.5f, 3000, GUIIflols::OnPath, 10}, Case{3.5f, 3000, GUIIflols::OnPath, -10},
                          Case{3.5f, 3000, GUIIflols::None, 60}, Case{3.5f, 3000, GUIIflols::None, -60}}) {
        const SceneObject& deck = marker->Object();
        // Points level from the marker to where an approaching aircraft would be, turned about the
        // vertical by Aside. Dropping the deck's y first keeps any slope of the deck out of the
        // angle being tested.
        const Vec3 back = AngleAxis(c.Aside, AxisY) * -Normalized(Vec3(deck.Forward().x, 0, deck.Forward().z));
        // The height follows from the angle and the level distance: 3.5 degrees at 3000 m is about
        // 183 m above the marker.
        const Vec3 at = deck.Position() + back * c.Metres + AxisY * (c.Metres * std::tan(c.Degrees * DegToRad));
        HoldAt(at, {0, deck.EulerAngles().y, 0}, 0.5f);
        EXPECT_EQ(GUIIflols::Reading(), c.State)
            << c.Degrees << " degrees at " << c.Metres << " m, " << c.Aside << " degrees aside";
        const std::string& lamp = Shown<GUIIflols>().Object().Get<Sprite>()->Name;
        // The sprite names count from one more than the state's value.
        EXPECT_EQ(lamp, fmt::format("IFLOLS_{}", c.State + 1));
    }
    Player().GearUp();
    game.Advance(0.5f);
    EXPECT_EQ(GUIIflols::Reading(), GUIIflols::None) << "the gear is up";
}

TEST_F(CockpitFlightTest, TheScopesRunwayRunsAsTheDeckDoesFromTheNoseWhereverTheShipLies) {
    Fly(InTheAir);
    const KW_ILS* marker = Navigation().CurrentILS();
    ASSERT_TRUE(marker) << "the flight's target is the carrier";
    const SceneObject& deck = marker->Object();
    const float deckHeading = deck.EulerAngles().y;
    // Astern of the deck and off to either side, so that the ship lies well off the nose while the nose points along
    // the deck.
    for (const float aside : {-2500.0f, 0.0f, 2500.0f}) {
        // At 2500 m aside and 5000 m astern the ship lies about 27 degrees off the deck's heading.
        // A runway drawn by the bearing to the ship, and not by the deck's heading, would show
        // that error.
        const Vec3 astern = deck.Position() - deck.Forward() * 5000.0f + deck.Right() * aside + AxisY * 400.0f;
        for (const float offDeck : {0.0f, 30.0f}) {
            HoldAt(astern, {0, deckHeading + offDeck, 0}, 0.3f);
            for (const GUIRadarHeading* scope : Panel().Object().GetAllInChildren<GUIRadarHeading>()) {
                ASSERT_TRUE(scope->Runway->IsActive());
                const SceneObject& frame = *scope->Object().Parent();
                // Measured against the scope's frame, so that a turn of the frame itself does not
                // count as a turn of the runway.
                const float drawn = scope->Runway->EulerAngles().z - frame.EulerAngles().z;
                // The expected angle is the nose's offset from the deck alone, whatever the
                // distance aside. DeltaAngle makes equal directions match across a full turn, so
                // -330 agrees with 30.
                EXPECT_NEAR(DeltaAngle(drawn, offDeck), 0, 0.5f) << aside << " m aside, " << offDeck << " degrees off";
            }
        }
    }
}

TEST_F(CockpitFlightTest, TheTargetMarkHoldsToTheScreenEdgeOnTheTargetsSide) {
    Fly(InTheAir);
    // Through the pilot's eyes, which turn with the aircraft at once.
    Tap(Key::Tab);
    ASSERT_EQ(TheLevel().CameraView, Views::Cockpit);
    const TargetTag* target = Navigation().CurrentTargetTag();
    ASSERT_TRUE(target);
    const Vec3 toTarget = target->Object().Position() - Player().Object().Position();
    // Passing x before z gives a compass-like bearing, 0 along +z and 90 along +x, which can be
    // used directly as the aircraft's heading.
    const float bearing = std::atan2(toTarget.x, toTarget.z) * RadToDeg;
    const float halfWidth = Canvas::Size().x / 2;
    // Turning the nose 100 degrees to the left of the target leaves it on the right, hence side 1.
    // At 100 degrees the target is also behind the eyes, where a plain projection would swap the
    // sides; at 60 it is still ahead but off the screen.
    for (const auto [turnAway, side] : {std::pair{-100.0f, 1.0f}, {100, -1}, {-60, 1}}) {
        HoldAt(Player().Object().Position(), {0, bearing + turnAway, 0}, 0.3f);
        const GUITargetMark* mark = nullptr;
        // There can be several marks, so the one that carries the navigation target's tag is
        // picked out.
        for (const GUITargetMark* each : TheLevel().Gui->GetAllInChildren<GUITargetMark>())
            if (each->Tag() == target) mark = each;
        ASSERT_TRUE(mark);
        EXPECT_NEAR(mark->Object().LocalPosition().x, side * halfWidth, 1) << turnAway;
        EXPECT_TRUE(mark->Waypoint->Object().IsActive());
    }
}

TEST_F(CockpitFlightTest, AShipsMarkStandsAboveItsIslandNearAndOnItFarAway) {
    Fly(InTheAir);
    Tap(Key::Tab);
    const TargetTag* target = Navigation().CurrentTargetTag();
    ASSERT_TRUE(target && target->Name == "CAR");
    const SceneObject& ship = target->Object();
    const Camera& eyes = *TheLevel().CockpitCamera->Get<Camera>();
    // Viewport heights run from 0 to 1 with the middle at 0.5, while the mark's position counts
    // from the middle in canvas units. A height of 0.75 becomes a quarter of the canvas above the
    // middle.
    const auto overlayHeight = [&](Vec3 point) { return (eyes.WorldToViewport(point).y - 0.5f) * Canvas::Size().y; };
    // How far above the ship's own point the mark stands, and how far its island's top, seen from `astern` metres.
    const auto heights = [&](float astern) {
        const Vec2 back = Normalized(Horizontal(ship.Forward())) * astern;
        // The eyes are placed 7 metres up for every 100 astern, so the ship is seen from about 4
        // degrees above at either distance. The y of the flat vector holds the world's z.
        const Vec3 from = ship.Position() + Vec3(-back.x, astern * 0.07f, -back.y);
        HoldAt(from, ToEuler(LookRotation(ship.Position() - from)), 0.3f);
        const GUITargetMark* mark = nullptr;
        for (const GUITargetMark* each : TheLevel().Gui->GetAllInChildren<GUITargetMark>())
            if (each->Tag() == target) mark = each;
        EXPECT_TRUE(mark && mark->Waypoint->Object().IsActive()) << astern;
        const float shipAt = overlayHeight(ship.Position());
        // An ASSERT cannot be used in a lambda that returns a value, so a missing mark is recorded
        // as a failure above and counted here as 0.
        return std::pair{mark ? mark->Object().LocalPosition().y - shipAt : 0,
                         overlayHeight(ship.TransformPoint({0, 60, 0})) - shipAt};
    };
    const auto [nearMark, island] = heights(2500);
    // Taking the clearance off the mark's height leaves the point it stands on, which must be
    // above the island's top when the ship is near.
    EXPECT_GT(nearMark - GUITargetMark::Clearance, island);
    // From 15 km the 60 m of the island cover only about a quarter of a degree, so the mark should
    // stand little more than its clearance above the ship's own point.
    EXPECT_LT(heights(15000).first, GUITargetMark::Clearance + 10);
}

TEST_F(CockpitFlightTest, TheStallLegendShowsOnlyNearTheStall) {
    Fly(InTheAir);
    const GUIStall* light = nullptr;
    // Some of the stall lights have no legend, and only one that has it can be tested here.
    for (const GUIStall* each : TheLevel().Gui->GetAllInChildren<GUIStall>())
        if (each->Legend) light = each;
    ASSERT_TRUE(light);
    game.Advance(0.5f);
    ASSERT_GT(Player().Velocita, 1.3f * Player().StallSpeed);
    EXPECT_FALSE(light->Legend->Object().ActiveSelf());
    for (float time = 0; time < 0.5f; time += 0.02f) {
        // The speed is set again before every step, as the flight would otherwise carry it away
        // from 5 percent above the stall.
        Player().Body().Velocity = Player().Object().Forward() * 1.05f * Player().StallSpeed;
        game.Advance(0.02f);
    }
    EXPECT_TRUE(light->Legend->Object().ActiveSelf());
}

TEST_F(CockpitFlightTest, LessonsCanPointAtEachReadoutThatTheyName) {
    Fly(InTheAir);
    for (const auto [control, verb] : {std::pair{"Speed", "Value"},
                                       {"Altitude", "Value"},
                                       {"Time", "Value"},
                                       {"Radar", "Radar"},
                                       {"Radar", "PointTo"},
                                       {"Radar", "TargetDistance"},
                                       {"Radar", "TargetName"},
                                       {"Radar", "TargetOrientation"}}) {
        ASSERT_TRUE(TheLevel().SingleControls.contains(control)) << control;
        SingleControlManager& shown = *TheLevel().SingleControls.at(control);
        // The verb is also the name of the object that frames the readout, which is how the frame
        // is found below.
        shown.Evidence(verb);
        game.Advance(0.1f);
        const SceneObject* frame = shown.Object().FindDescendant(verb);
        ASSERT_TRUE(frame) << control << " " << verb;
        EXPECT_TRUE(frame->IsActive()) << control << " " << verb;
        // The radar comes up five times in the list, so each pointer is ended before the next verb
        // is tried on the same control.
        shown.StopEvidence();
    }
}

TEST_F(CockpitFlightTest, EngineGaugesReadTheirOwnEngine) {
    Fly(InTheAir);
    Tap(Key::Tab);
    auto* oil = TheLevel().Cockpit->GetInChildren<GUI_Engine_Oil_Label>();
    auto* pressure = TheLevel().Cockpit->GetInChildren<GUI_Engine_PSI_Display>();
    ASSERT_TRUE(oil && pressure);
    game.Advance(2);
    EXPECT_EQ(oil->Object().Get<Label>()->Text, "321") << "a healthy engine";
    Engine& engine = *PlayerEngine(0);
    EXPECT_NEAR(pressure->CurrentAmount(), engine.getCurrentPSI(), 0.01f);
    // An index beyond the aircraft's engines gives null, so callers have to check the result.
    EXPECT_EQ(PlayerEngine(7), nullptr);
    auto* temperature = TheLevel().Cockpit->GetInChildren<GUI_Engine_Temp_Label>();
    ASSERT_TRUE(temperature);
    EXPECT_EQ(temperature->scale, 840) << "a burning engine's heat tops the gauge";

    // The levers of the board, clicked as a player would.
    Click("FireSwitch1");
    EXPECT_EQ(engine.state, Engine::EngineState::Fired);
    // Cutting the fuel lowers the efficiency to 0.3 whether or not the fire switch is on.
    Click("FuelSwitch1");
    EXPECT_FLOAT_EQ(engine.efficency, 0.3f);
    // A second click on each lever undoes its effect, and the efficiency is back at 1 for the
    // table below.
    Click("FireSwitch1");
    Click("FuelSwitch1");
    EXPECT_EQ(engine.state, Engine::EngineState::Inefficient);
    EXPECT_FLOAT_EQ(engine.efficency, 1);

    // The switches start a damage and end it again.
    using enum Engine::EngineState;
    // The rows run on one engine and each starts from what the row before left, so their order
    // matters. Breaking it twice takes the efficiency to 0.3 and back to 1, and breaking it while
    // it burns changes the efficiency but leaves the state at Fired.
    for (const auto [damage, state, efficiency] : {std::tuple{&Engine::BrokeEngine, Inefficient, 0.3f},
                                                   {&Engine::BrokeEngine, Inefficient, 1.0f},
                                                   {&Engine::FireEngine, Fired, 0.0f},
                                                   {&Engine::BrokeEngine, Fired, 0.3f},
                                                   {&Engine::FireEngine, Started, 0.0f}}) {
        (engine.*damage)();
        EXPECT_EQ(engine.state, state);
        EXPECT_FLOAT_EQ(engine.efficency, efficiency);
    }
}

TEST_F(CockpitFlightTest, TheControllersPanelReadsTheSnapshotWithNoLevel) {
    // A mission, which has a clock.
    Master::SelectedPlayBox = PlayBox::Find("0001");
    // This scene has no level, so the panel can take its readings only from the state that is
    // filled in by hand below.
    game.Enter("remote");
    game.Advance(0.5f);
    StateManager& state = *StateManager::ActiveStateManager;
    Panel().Object().SetActive(true);
    state.SetAircraft({0, 1000, 0}, {350, 90, 20}, 150, 1000, 0, false, 0.5f, 65);
    // Long enough for the tape to ease in.
    game.Advance(6);
    // A speed of 150 m/s is 291.6 knots, and the label cuts off the fraction instead of rounding
    // it up.
    EXPECT_EQ(Shown<GUI_CurrentSpeed_Label>().Object().Get<Label>()->Text, "291");
    // 1000 m is about 3281 feet; the margin of 20 leaves room for the tape's easing.
    EXPECT_NEAR(Shown<GUI_Ruler_Alt>().CurrentValue(), 1000 / Units::Foot, 20);
    EXPECT_EQ(Shown<GUI_CurrentTime_Label>().Object().Get<Label>()->Text, "01:05") << "the snapshot's clock";
    EXPECT_EQ(Shown<hudfpm>().Object().LocalPosition(), Vec3()) << "no level to look through";
}

TEST_F(CockpitFlightTest, TheTargetCameraShowsOnlyWhileARecordingRuns) {
    Screen::SetSize(1280, 720);
    Fly(InTheAir);
    const Manager& manager = *Manager::instance;
    EXPECT_FALSE(manager.TargetCamera->IsActive());
    TheLevel().SetRecording(true);
    game.Advance(0.1f);
    ASSERT_TRUE(manager.TargetCamera->IsActive() && manager.TargetCameraTimeRec->IsActive());
    const Rect place = manager.TargetCamera->Get<Camera>()->Viewport;
    // Viewport sizes are fractions of the screen: 0.15 of 1280 is 192 pixels, and the height of
    // 0.267 of 720 is 192 as well.
    EXPECT_THAT(place.Size, IsNear(Vec2(0.15f, 0.15f * 1280 / 720), 0.001f)) << "square in pixels";
    EXPECT_EQ(manager.TargetCameraTimeRec->LocalScale(), Vec3(0, GUITimeRec::Height, 1)) << "nothing filmed yet";
    TheLevel().SetRecording(false);
    // Checked without advancing the game, so switching the recording off must hide the picture
    // within the call itself.
    EXPECT_FALSE(manager.TargetCamera->IsActive());
}

TEST_F(CockpitFlightTest, ACountdownThatHasRunOutReadsNothingLeft) {
    Fly("0001");
    auto& readout = Shown<GUI_CurrentTime_Label>();
    Label& clock = *readout.Object().Get<Label>();
    TheLevel().LevelAvailableTime = 300;
    TheLevel().LevelTime = 61.5f;
    game.Advance(0.3f);
    // 300 - 61.5 leaves 238.5 s, and a little less after the wait, which reads 3 minutes and 58
    // whole seconds.
    EXPECT_EQ(clock.Text, "03:58");
    // The level ends the flight at once, so read the clock as its last refresh would.
    TheLevel().LevelAvailableTime = 1;
    readout.UpdateNow();
    // About a minute more has been flown than was available, and the negative rest must show as
    // zero.
    EXPECT_EQ(clock.Text, "00:00");
}

} // namespace
} // namespace torvane
