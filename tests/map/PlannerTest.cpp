/*
 * Drives the world map as a user would, with mouse, fingers and card buttons, and checks what the
 * map, the route and the labels then show. The main fixture enters the map on a known airport, and
 * its helpers turn idents into pixels, feed input and let game time run, so that the tests read
 * settled state. Taps go from airport to card to route; zoom helpers place the camera before names
 * and pins are measured in pixels. The flight plan, the settings, the time scale and the log
 * observer are shared globals, so the order of setting and restoring them matters. The last
 * fixture reaches the same map through the menus instead.
 */
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "map/AirportPopUp.h"
#include "map/CardSlider.h"
#include "map/KLineRender.h"
#include "map/MapDetail.h"
#include "map/MapManager.h"
#include "map/MapMoveWorld.h"
#include "map/MenuViewWorld.h"
#include "map/PinBase.h"
#include "support/CockpitTest.h"
#include "support/MapNames.h"
#include "world/KW_Main.h"

namespace torvane {
namespace {

/// The route planner on its own, worked with the mouse.
class Planner : public CockpitTest {
protected:
    // The airport and the request to centre on it are set before the scene is entered, since the
    // map's opening position is to come from them; the second that runs afterwards lets it settle.
    void SetUp() override {
        KW_Main::Init();
        KW_Main::UserFlightPlan.Reset();
        Master::CurrentAirport = "LIPX";
        Master::requestAutoSetMap = true;
        game.Enter("worldmap");
        game.Advance(1);
    }

    // These accessors look their object up on each call and keep nothing, so they still work after
    // a test enters the scene again. They dereference without a check and need the map to be open.
    static MapManager& Map() { return *MapManager::ActiveMapManager; }
    static MapMoveWorld& Move() { return dynamic_cast<MapMoveWorld&>(Map().Move()); }
    static MenuViewWorld& View() { return *Scene::FindOfType<MenuViewWorld>(); }
    static AirportPopUp& Card() { return *View().airportPopup; }
    static float Zoom() { return Map().MapCamera().OrthographicSize; }
    static KW_FlightPlan& Plan() { return KW_Main::FlightPlan; }
    static std::vector<std::string> Targets() {
        std::vector<std::string> idents;
        for (const auto& target : Plan().targets) idents.push_back(target->Ident);
        return idents;
    }
    // Goes through the map's own projection and then the camera, so the pixel holds only for the
    // present view: ask again after a zoom or pan. The ident must be a known one, as the airport
    // is dereferenced unchecked.
    static Vec2 ScreenOf(const std::string& ident) {
        const auto airport = KW_Main::getAirport(ident);
        return Vec2(Map().MapCamera().WorldToScreen(Map().CalculatePosition(airport->Latitude, airport->Longitude)));
    }
    // The end-of-move message is sent by hand after the jump, and a tenth of a second then runs,
    // before a test reads the pins or names of the new view.
    void ZoomTo(float latitude, float longitude, float zoom) {
        Map().ZoomImmediate(latitude, longitude, zoom);
        Map().Object().Send("Map_EndMove");
        game.Advance(0.1f);
    }
    // The button goes down and up on one pixel, 0.06 s apart, so the press has no travel that
    // could make it a drag.
    void TapAt(Vec2 pixel) {
        InputFeed::MoveMouse(pixel);
        InputFeed::SetMouseButton(MouseButton::Left, true);
        game.Advance(0.06f);
        InputFeed::SetMouseButton(MouseButton::Left, false);
        game.Advance(0.6f); // the card slides out and in again
    }
    void TapOn(const std::string& ident) { TapAt(ScreenOf(ident)); }
    /// Drags with the left button, `step` pixels a frame.
    void Drag(Vec2 from, Vec2 step, int frames) {
        // The pointer is put in place before the button goes down, so that the jump from its last
        // position is not part of the drag. The press, each step and the release get a frame of
        // their own.
        InputFeed::MoveMouse(from);
        InputFeed::SetMouseButton(MouseButton::Left, true);
        game.Tick(0.02f);
        for (int i = 1; i <= frames; ++i) {
            // Measured from the start instead of added up: a step of -40 over 5 frames ends 200
            // pixels to the left, and the button is released there while the pointer is still at
            // speed.
            InputFeed::MoveMouse(from + step * static_cast<float>(i));
            game.Tick(0.02f);
        }
        InputFeed::SetMouseButton(MouseButton::Left, false);
        game.Tick(0.02f);
    }
    void AddFromCard(const std::string& ident) {
        TapOn(ident);
        // Guards the click below, which would otherwise add whichever airport the card shows. A
        // failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(Card().currentAirport, ident);
        Click("map_add");
        game.Advance(0.1f);
    }
    std::string Distance() const { return View().LblTotalDistance->Text; }
};

TEST_F(Planner, OpensOnEveryScreenWithEachShownPinTakenFromItsPool) {
    int loose = 0;
    // The observer holds a reference to the local count, so it has to be taken off before the test
    // returns.
    Log::Observe(
        [&](Log::Severity, std::string_view line) { loose += line.find("OUT OF PIN POOL") != std::string_view::npos; });
    // Screens of 4:3, 16:9 and wider, as a wider view shows more of the world and asks more of the
    // pools. The count is not reset between sizes, so one miss fails the later sizes too.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        game.Enter("worldmap");
        game.Advance(1);
        EXPECT_GT(Map().VisiblePins.size(), 100u) << size.x;
        EXPECT_EQ(loose, 0) << size.x;
    }
    Log::Observe({});
}

// A city's name gives way to any other shown name, another city's, an airport's or the route's, and to the route's
// discs: the start's lay over Milan's.
TEST_F(Planner, NoNameRunsIntoAnotherAtTheOpeningZoomOrCloser) {
    // Read before the route is touched, so that the first pass of the loop uses the zoom the
    // planner opens with.
    const float opening = Zoom();
    AddFromCard("LIPX");
    // Put away, so that the names that it covered count.
    Card().Hide();
    game.Advance(0.6f);
    for (const float zoom : {opening, 0.2f, 0.05f, 0.01f}) {
        ZoomTo(45.4f, 10.9f, zoom);
        const std::vector<MapName> names = ShownNames(Map());
        // Close in, Bergamo's, Venice's and Istrana's names give way to airports' marks.
        ASSERT_GT(names.size(), 7u) << zoom;
        EXPECT_TRUE(std::ranges::any_of(names, [](const MapName& name) { return name.Pin->Title == "LIPX"; })) << zoom;
        const Vec2 start = ScreenOf("LIPX");
        // The disc scales with the screen's height: 8 pixels at 768 high, 7.5 at 720.
        const float disc = 8.0f * static_cast<float>(Screen::Size().y) / 768; // half the start's disc, in pixels
        for (const MapName& name : names) {
            // Pins with a forced rule, such as the route's own, are not asked to keep off the
            // disc.
            if (name.Pin->Force != MapPin::ForceType::None) continue;
            // Two boxes overlap only if their centres are closer than the sum of their half sizes
            // on both axes. With a disc of 7.5, a name 60 by 12 is clear once it is 37.5 pixels
            // away across, or 13.5 up or down.
            EXPECT_FALSE(glm::all(glm::lessThan(glm::abs(name.Box.Center() - start), name.Box.Size / 2.0f + disc)))
                << name.Pin->Title << " on the start at " << zoom;
        }
        // Compared with an empty list instead of tested for emptiness, so that a failure prints
        // the crossings found.
        EXPECT_EQ(Crossings(names), std::vector<std::string>()) << zoom;
    }
}

// Round London a dozen airports lie within a few pixels of one another, and each showed its ident and name whatever
// they covered. Each still shows its mark, but its name gives way to those of airports with longer runways.
TEST_F(Planner, TheNamesOfAirportsCloseTogetherGiveWayToTheLargerOnes) {
    for (const float zoom : {0.0119f, 0.01f}) {
        ZoomTo(51.5f, -0.2f, zoom);
        const std::vector<MapName> names = ShownNames(Map());
        const auto named = [&](std::string_view ident) {
            return std::ranges::any_of(names, [&](const MapName& name) { return name.Pin->Title == ident; });
        };
        EXPECT_TRUE(named("EGLL")) << zoom;
        EXPECT_TRUE(named("EGKK")) << zoom;
        EXPECT_EQ(Crossings(names), std::vector<std::string>()) << zoom;
        // Counts the airport pins on the map, named or not; more of them than airport names means
        // that some name gave way while its pin stayed.
        const auto airports = std::ranges::count_if(
            Map().VisiblePins, [](const auto& pin) { return pin->ResourceName == "AirportLabel"; });
        EXPECT_GT(airports, std::ranges::count_if(
                                names, [](const MapName& name) { return name.Pin->ResourceName == "AirportLabel"; }))
            << "some gave way, keeping their marks";
    }
}

// Names showed through the distance card and under the bar of hints, and a name at the screen's edge was cut off,
// as Udine's was under the hints round Venice and Venice's own at the edge. The airport's card, where it comes to
// rest, is such a panel too.
TEST_F(Planner, NamesGiveWayToThePanelsAndToTheScreensEdges) {
    const Vec2 screen(Screen::Size());
    // Finds the sprite's low corner from its pivot, then takes both corners to pixels. With a
    // pivot of 0.5 and a size of 200 by 40 at the origin, they are (-100, -20) and (100, 20) in
    // canvas units. This holds for a sprite that is neither turned nor scaled.
    const auto onScreen = [](const Sprite& cover) {
        const Vec2 low = Vec2(cover.Object().Position()) - cover.Pivot * cover.Size;
        const Vec2 from = Canvas::ToScreen(low), to = Canvas::ToScreen(low + cover.Size);
        return Rect{from, to - from};
    };
    // The distance card, and the plate behind the hints.
    std::vector<Rect> panels{onScreen(*View().LblTotalDistance->Object().Parent()->Get<Sprite>())};
    for (const Sprite* sprite : View().Object().GetAllInChildren<Sprite>())
        if (sprite->Object().Name == "key") panels.push_back(onScreen(*sprite));
    // A renamed plate would leave the list short and the checks below would pass for want of a
    // panel, so the count is pinned first.
    ASSERT_EQ(panels.size(), 2u);
    int checked = 0;
    // Captures the panels by reference, so the airport's card, added to the list further down, is
    // covered by the last call.
    const auto expectClear = [&](std::string_view where) {
        for (const MapName& name : ShownNames(Map())) {
            // Pins that must show whatever they cover are exempt from giving way.
            if (name.Pin->Force == MapPin::ForceType::ShowAlways) continue;
            ++checked;
            const Rect& box = name.Box;
            EXPECT_TRUE(box.Min.x >= 0 && box.Min.y >= 0 && box.Max().x <= screen.x && box.Max().y <= screen.y)
                << name.Pin->Title << " cut at the edge " << where;
            for (const Rect& panel : panels)
                EXPECT_FALSE(box.Min.x < panel.Max().x && panel.Min.x < box.Max().x && box.Min.y < panel.Max().y &&
                             panel.Min.y < box.Max().y)
                    << name.Pin->Title << " under a panel " << where;
        }
    };
    // From here to the end of the test this name hides the fixture's accessor of the same name, so
    // the menu view has to be used above this point or through Card().
    struct View {
        float Latitude, Longitude, Zoom;
    };
    for (const auto [latitude, longitude, zoom] : {View{45.3f, 12.9f, 0.012f}, View{45.5f, 12.3f, 0.05f},
                                                   View{45.1f, 11.6f, 0.012f}, View{51.5f, -0.2f, 0.01f}}) {
        ZoomTo(latitude, longitude, zoom);
        expectClear(fmt::format("at {} {} {}", latitude, longitude, zoom));
    }
    // Without a floor on the number of names looked at, a map that showed none would pass.
    EXPECT_GT(checked, 40);

    ZoomTo(45.3f, 12.9f, 0.012f);
    TapOn("LIPH");
    ASSERT_EQ(Card().currentAirport, "LIPH");
    // The card's place is taken only now, after the wait in TapAt, when it has stopped sliding.
    panels.push_back(onScreen(*Card().Object().Get<Sprite>()));
    expectClear("with the card out");
}

// An airport's runway reaches past its ring, turned the way it lies: RAF Northolt's name touched Heathrow's ring,
// and Farnborough's lay on Odiham's runway, whose own name had given way to it.
TEST_F(Planner, NoNameLiesOnAnotherAirportsRunway) {
    for (const float zoom : {0.0119f, 0.01f}) {
        ZoomTo(51.5f, -0.3f, zoom);
        const std::vector<MapName> names = ShownNames(Map());
        int marks = 0;
        for (const auto& pin : Map().VisiblePins) {
            // A visible pin need not have its object yet, nor need that object be an airport's, so
            // both are checked before the marks are read.
            const auto* airport = pin->PinObject ? pin->PinObject->Get<PinScenarioObject>() : nullptr;
            if (pin->ResourceName != "AirportLabel" || !airport || !airport->GoNormal->IsActive()) continue;
            for (const Sprite* sprite : airport->GoNormal->GetAllInChildren<Sprite>()) {
                ++marks;
                const Rect local = sprite->LocalRect();
                // Starts inside out, so that the first corner sets both ends. The result is the
                // upright box round a turned sprite, which is stricter than the sprite itself: a
                // 40 by 4 runway at 45 degrees gives a box about 31 pixels square.
                Vec2 low(1e9f), high(-1e9f);
                for (const Vec2 corner :
                     {local.Min, local.Max(), Vec2(local.Min.x, local.Max().y), Vec2(local.Max().x, local.Min.y)}) {
                    const Vec2 at(Map().MapCamera().WorldToScreen(sprite->Object().TransformPoint({corner, 0})));
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                }
                low -= 1.0f; // touching is as bad: a pixel apart at least
                high += 1.0f;
                // Pins are compared by address, so that an airport's own name may touch its own
                // marks.
                for (const MapName& name : names)
                    EXPECT_FALSE(name.Pin != pin.get() && name.Box.Min.x < high.x && low.x < name.Box.Max().x &&
                                 name.Box.Min.y < high.y && low.y < name.Box.Max().y)
                        << name.Pin->Title << " on " << pin->Title << "'s " << sprite->Object().Name << " at " << zoom;
            }
        }
        EXPECT_GT(marks, 20) << zoom;
    }
}

TEST_F(Planner, ANewUserPlansARouteFromTheCardsAndConfirmsIt) {
    // The position holds longitude in x and latitude in y, the reverse of the argument order of
    // ZoomTo.
    EXPECT_NEAR(Move().CurrentPosition.x, 10.887f, 0.05f);
    EXPECT_NEAR(Move().CurrentPosition.y, 45.395f, 0.05f);
    EXPECT_FLOAT_EQ(Zoom(), 0.2f);
    EXPECT_FALSE(View().confirmButton->IsActive());

    AddFromCard("LIPX");
    EXPECT_EQ(Targets(), std::vector<std::string>{"LIPX"});
    // A route point has a pin of its own, whose id is the ident with ROUTE in front, beside the
    // airport's ordinary pin. A lone target is a start with no end and no distance.
    EXPECT_EQ(Map().FindPin("ROUTELIPX")->ResourceName, "RoutePointStart");
    EXPECT_EQ(Distance(), "0.0 nm");
    EXPECT_TRUE(View().confirmButton->IsActive());
    EXPECT_TRUE(Scene::Find("map_remove")) << "the card offers to take it off again";

    AddFromCard("LIRF");
    EXPECT_EQ(Targets(), (std::vector<std::string>{"LIPX", "LIRF"}));
    EXPECT_EQ(Map().FindPin("ROUTELIPX")->ResourceName, "RoutePointStart");
    EXPECT_EQ(Map().FindPin("ROUTELIRF")->ResourceName, "RoutePointEnd");
    const KLineRender& line = *Scene::Find("Route")->Get<KLineRender>();
    EXPECT_TRUE(line.filter()->Enabled());
    // Four corners a segment, and one segment fewer than there are points: two points give 12
    // vertices over the three copies.
    EXPECT_EQ(line.vertices.size(), std::size_t(3 * 4) * (Plan().points.size() - 1))
        << "a segment a leg, in each of three copies";
    // Built with the same culture as the label, so that the decimal sign matches. A total of 426
    // times 0.54 reads 230.0.
    EXPECT_EQ(Distance(), Master::AppCulture.Format(Plan().TotalDistance * 0.54f, "#,##0.0") + " nm");
    EXPECT_THAT(Distance(), testing::StartsWith("2")); // some 230 nm

    // Back forgets it, for the plan that was stored.
    Settings::SetString("FlyPlan", "LIRF;");
    View().Back();
    EXPECT_EQ(Targets(), std::vector<std::string>{"LIRF"});

    // Opens the view anew after Back, then clears the restored airport, so that the next two are
    // added to an empty route.
    View().InitView();
    game.Advance(0.5f);
    Click("map_reset");
    AddFromCard("LIPX");
    AddFromCard("LIRF");
    // Planted so that its absence after Confirm shows that confirming a new plan drops the
    // progress stored for the old one.
    Settings::SetString("ContinueData_Aircraft", "F18");
    View().Confirm();
    EXPECT_EQ(Settings::GetString("FlyPlan"), "LIPX;LIRF;");
    EXPECT_FALSE(Settings::Has("ContinueData_Aircraft"));
    EXPECT_EQ(Master::CurrentAirport, "LIPX");
}

TEST_F(Planner, ClearingTheRouteHidesConfirmAndAStrayConfirmStoresNothing) {
    AddFromCard("LIPX");
    Click("map_reset");
    EXPECT_TRUE(Plan().targets.empty());
    EXPECT_FALSE(View().confirmButton->IsActive());
    // Clearing takes the route's pin away, while the airport's ordinary pin stays and goes back to
    // its own rule.
    EXPECT_FALSE(Map().FindPin("ROUTELIPX"));
    EXPECT_EQ(Map().FindPin("LIPX")->Force, MapPin::ForceType::DontMatchColliding) << "its label is back";
    // The setting is compared with what it held before, whatever that was, so the test does not
    // depend on an earlier stored plan.
    const std::string stored = Settings::GetString("FlyPlan");
    View().Confirm();
    EXPECT_EQ(Settings::GetString("FlyPlan"), stored);
}

TEST_F(Planner, AnUnknownAirportOpensTheMapWhereItWas) {
    Plan().Reset();
    Master::CurrentAirport = "ZZZZ";
    Master::requestAutoSetMap = true;
    // Taken after the request is made but before the view opens, as opening is what would act on
    // it.
    const Vec2 before = Move().CurrentPosition;
    View().InitView();
    game.Advance(1);
    EXPECT_EQ(Move().CurrentPosition, before);
}

TEST_F(Planner, TappingTheChosenAirportAgainPutsTheCardAway) {
    ZoomTo(45.395f, 10.887f, 0.025f); // close enough that no other airport is in reach
    TapOn("LIPX");
    // The selector pin and the card go together: forced on while the card is out, forced off once
    // it is away.
    EXPECT_EQ(View().pinSelector->Force, MapPin::ForceType::ShowAlways);
    EXPECT_FALSE(Card().hider->isHide);
    TapOn("LIPX");
    EXPECT_EQ(View().pinSelector->Force, MapPin::ForceType::ForceHide);
    EXPECT_TRUE(Card().hider->isHide);
}

TEST_F(Planner, RepeatedTapsOnACrowdOfAirportsGoThroughThemNearestFirst) {
    ZoomTo(51.4707f, -0.4599f, 0.2f);
    // Worked out once, so that the three taps fall on the same pixel even if the map moves
    // meanwhile; a tap elsewhere would start a new choice.
    const Vec2 heathrow = ScreenOf("EGLL");
    std::vector<std::string> shown;
    std::vector<float> distances;
    for (int tap = 0; tap < 3; ++tap) {
        TapAt(heathrow);
        shown.push_back(Card().currentAirport);
        // The difference of two airports is their distance, 0 for the first. As the second is
        // another airport and the distances may not fall, the third cannot be Heathrow again.
        distances.push_back(*KW_Main::getAirport(shown.back()) - *KW_Main::getAirport("EGLL"));
    }
    EXPECT_EQ(shown[0], "EGLL");
    EXPECT_NE(shown[1], shown[0]);
    EXPECT_NE(shown[2], shown[1]);
    EXPECT_TRUE(std::ranges::is_sorted(distances)) << testing::PrintToString(shown);
}

TEST_F(Planner, AReusedRoutePinIsMovedOntoTheRoute) {
    AddFromCard("LIPX");
    AddFromCard("LIRF");
    const auto pin = Map().FindPin("ROUTELIRF");
    // Knocked off its place on purpose: the rebuild must find this same pin by its id and set its
    // coordinate afresh, not merely keep it.
    pin->SetCoordinate({0, 0});
    View().BuildRoute();
    EXPECT_EQ(Map().FindPin("ROUTELIRF"), pin);
    EXPECT_EQ(pin->Coordinate(), KW_Main::getAirport("LIRF")->Coordinate());
}

TEST_F(Planner, AFlickGlidesAndAnEndlessPanKeepsThePinsOnTheirPlaces) {
    ZoomTo(45.395f, 10.887f, 0.5f);
    const float before = Move().CurrentPosition.x;
    // Pulling the map 200 pixels left in a tenth of a second moves the view east, so the longitude
    // rises.
    Drag({900, 360}, {-40, 0}, 5);
    const float released = Move().CurrentPosition.x;
    game.Advance(0.5f);
    EXPECT_GT(Move().CurrentPosition.x, released + 1) << "it glides on eastward";
    game.Advance(4);
    const float rested = Move().CurrentPosition.x;
    game.Advance(0.5f);
    // By now the glide has had over four seconds to die away, so the position must hold still
    // exactly.
    EXPECT_FLOAT_EQ(Move().CurrentPosition.x, rested);
    EXPECT_GT(rested, before);

    // Round the world more than once, eastward.
    for (int drag = 0; drag < 12; ++drag) {
        // Each drag runs 840 pixels, from 1100 to 260, and so stays on the screen; twelve make
        // 10080 before any glide is counted.
        Drag({1100, 360}, {-60, 0}, 14);
        game.Advance(3);
        // The world is 4 units wide, so the map has to be shifted back as it is panned instead of
        // running off without end.
        EXPECT_LE(std::abs(Move().Map1->Position().x), 4) << drag;
    }
    const Camera& camera = Map().MapCamera();
    int checked = 0;
    for (const auto& pin : Map().VisiblePins) {
        // The object's real place is set against the one worked out from its coordinates; a pin
        // left behind by a wrap would be far off. Those outside the 1280 by 720 screen are passed
        // over.
        const Vec3 screen = camera.WorldToScreen(pin->PinObject->Position());
        if (screen.x < 0 || screen.x > 1280 || screen.y < 0 || screen.y > 720) continue;
        EXPECT_THAT(Vec2(screen),
                    IsNear(Vec2(camera.WorldToScreen(Map().CalculatePosition(pin->Latitude, pin->Longitude))), 1))
            << pin->Id;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST_F(Planner, TheRightButtonZoomsByTheWayItIsDragged) {
    ZoomTo(20, 0, 0.5f);
    InputFeed::MoveMouse({640, 360});
    InputFeed::SetMouseButton(MouseButton::Right, true);
    game.Tick(0.02f);
    // 128 pixels left is a tenth of the width of 1280, and takes the zoom from 0.5 to 0.6.
    InputFeed::MoveMouse({640 - 128, 360});
    game.Tick(0.02f);
    EXPECT_NEAR(Zoom(), 0.6f, 1e-4f);
    // Runs on to 4352, far past the right edge, to push the zoom against its lower limit, where it
    // must stop.
    for (int i = 0; i < 30; ++i) {
        InputFeed::MoveMouse({640 + 128.0f * i, 360});
        game.Tick(0.02f);
    }
    EXPECT_FLOAT_EQ(Zoom(), Move().MinCameraSize);
    InputFeed::SetMouseButton(MouseButton::Right, false);
    game.Tick(0.02f);
}

TEST_F(Planner, FingersThatMeetNeverMakeTheZoomNaN) {
    // Switches to touch input. The flag is global, so it is put back at the end for the tests that
    // follow.
    Master::InputKeyboard = false;
    const auto fingers = [&](float left, float right) {
        InputFeed::SetFinger(1, {left, 360});
        InputFeed::SetFinger(2, {right, 360});
        game.Tick(0.02f);
    };
    // Down on one spot, and moved together: no distance to zoom by.
    fingers(600, 600);
    fingers(610, 610);
    EXPECT_TRUE(std::isfinite(Zoom()));
    EXPECT_TRUE(std::isfinite(Move().Map1->Position().x));
    // The gap goes from 0 to 200 and then to 400. The first step still has a zero gap behind it,
    // which a ratio of the two would divide by.
    fingers(500, 700);
    fingers(400, 800);
    EXPECT_TRUE(std::isfinite(Zoom()));
    EXPECT_LT(Zoom(), 0.2f) << "parting fingers zoom in";
    InputFeed::LiftFinger(1);
    InputFeed::LiftFinger(2);
    game.Advance(0.1f);
    EXPECT_TRUE(Card().currentAirport.empty()) << "a pinch is no tap";
    Master::InputKeyboard = true;
}

TEST_F(Planner, AnAnimatedZoomEndsOnTimeWhileTheGameStandsStill) {
    // With the scale at 0 no scaled time passes, so the zoom can finish only if it runs on real
    // time. The scale is global and is restored at the end.
    Time::SetScale(0);
    Map().Zoom(-33.9f, 151.2f, 0.1f);
    // The two waits bracket the animation: still under way at 0.3 s, done by 0.55 s.
    game.Advance(0.3f);
    EXPECT_GT(Zoom(), 0.1f);
    game.Advance(0.25f);
    EXPECT_FLOAT_EQ(Zoom(), 0.1f);
    EXPECT_NEAR(Move().CurrentPosition.x, 151.2f, 0.01f);
    EXPECT_NEAR(Move().CurrentPosition.y, -33.9f, 0.01f);
    Time::SetScale(1);
}

TEST_F(Planner, ARouteOverTheDateLineGoesTheShortWay) {
    Plan().AddTarget(KW_Main::getAirport("NFFN"));
    Plan().AddTarget(KW_Main::getAirport("NSTU"));
    View().BuildRoute();
    const KLineRender& line = *Scene::Find("Route")->Get<KLineRender>();
    ASSERT_FALSE(line.vertices.empty());
    // Every leg runs a few degrees east, none some 350 west; the copies join them up on the screen.
    const SceneObject& space = line.filter()->Object();
    float east = 0;
    // The first third of the vertices is one of the three copies. Corners 0 and 2 of a segment lie
    // at its opposite ends, and 4 units make 360 degrees, so 0.1 unit is 9 degrees.
    for (std::size_t corner = 0; corner < line.vertices.size() / 3; corner += 4) {
        const float degrees =
            (space.TransformPoint(line.vertices[corner + 2]).x - space.TransformPoint(line.vertices[corner]).x) / 4 *
            360;
        EXPECT_GT(degrees, 0);
        EXPECT_LT(degrees, 12);
        east += degrees;
    }
    // From 177.4378 east to 170.71 west is about 11.85 degrees over the line; the long way would
    // come to some -348.
    EXPECT_NEAR(east, 360 - 177.4378f - 170.71f, 0.5f);
}

TEST_F(Planner, DetailAndAirspacesComeAndGoWithTheZoom) {
    MapDetail& detail = *Scene::FindOfType<MapDetail>();
    const auto showing = [&] { return detail.detailQuad->Enabled(); };
    // A quadro of -1 stands for no airspaces loaded.
    const auto airspaces = [&] { return detail.airspace_quadro_x != -1; };
    ZoomTo(45.395f, 10.887f, 0.3f);
    game.Advance(0.5f);
    EXPECT_FALSE(showing());

    ZoomTo(45.395f, 10.887f, 0.09f);
    game.Advance(0.5f);
    EXPECT_TRUE(showing());
    const glm::ivec2 first{detail.textured_QuadroX, detail.textured_QuadroY};
    EXPECT_EQ(first, glm::ivec2(detail.quadro_x, detail.quadro_y));
    EXPECT_FALSE(airspaces());

    // One quadro on, only a row of tiles is new.
    ZoomTo(45.395f, 10.887f + 360 / 64.0f, 0.09f);
    int frames = 0;
    // The textured quadro trails the wanted one until its tiles are in. The cap of 40 frames keeps
    // a stalled load from hanging the test.
    while (detail.textured_QuadroX != detail.quadro_x && frames < 40) {
        game.Tick(0.02f);
        ++frames;
    }
    EXPECT_EQ(detail.textured_QuadroX, first.x + 1);
    EXPECT_LE(frames, 6);

    ZoomTo(45.395f, 10.887f, 0.03f);
    game.Advance(0.3f);
    EXPECT_TRUE(airspaces());
    EXPECT_TRUE(detail.Airspace00->Geometry || detail.Airspace10->Geometry);

    // Away at a far zoom, and back: the block's detail comes back.
    ZoomTo(45.395f, 10.887f, 0.5f);
    EXPECT_FALSE(showing());
    EXPECT_FALSE(airspaces());
    // Leaves the block and returns to it while the detail is off, so that only the zoom in below
    // can bring it back.
    ZoomTo(45.395f, 40, 0.5f);
    ZoomTo(45.395f, 10.887f, 0.5f);
    ZoomTo(45.395f, 10.887f, 0.09f);
    game.Advance(0.5f);
    EXPECT_TRUE(showing());
}

TEST_F(Planner, LabelsKeepApartAndAirportsShowOnlyClose) {
    for (const float zoom : {1.0f, 0.5f, 0.2f}) {
        ZoomTo(48, 10, zoom);
        const auto& shown = Map().VisiblePins;
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // The spacing binds an ordinary pin and others of its own level; forced pins and
                // other levels may lie closer.
                if (shown[i]->Force != MapPin::ForceType::None || shown[i]->Level != shown[j]->Level) continue;
                // The least distance grows with the zoom: 0.018 units at 0.2, and 0.09 at 1. The
                // factor just under 1 allows for rounding.
                ASSERT_GE(glm::distance(shown[i]->Position, shown[j]->Position), 0.09f * zoom * 0.999f)
                    << shown[i]->Id << " " << shown[j]->Id;
            }
        EXPECT_GT(shown.size(), 10u);
    }
    const auto airports = [] {
        return std::ranges::count_if(Map().VisiblePins,
                                     [](const auto& pin) { return pin->ResourceName == "AirportLabel"; });
    };
    // The limit itself is shut out: no airport at 0.04, more than ten just below it.
    ZoomTo(48, 10, 0.04f);
    EXPECT_EQ(airports(), 0);
    ZoomTo(48, 10, 0.039f);
    EXPECT_GT(airports(), 10);
}

TEST_F(Planner, TheVisibilityPassFollowsEachPinsRule) {
    using enum MapPin::ForceType;
    ZoomTo(0, 0, 0.1f);
    // The map's own pins would crowd those made here, so it starts empty.
    Map().ClearPins();
    // The world's 4 units span 360 degrees, so a unit is 90 degrees, and multiplying by this turns
    // units into longitude.
    const float degree = 360.0f / 4; // scene units of the planner's world a degree, inverted
    const auto add = [&](std::string id, float longitude, MapPin::ForceType force, int level, float zoomFrom = 2,
                         std::string resource = "CityBlack") {
        auto pin = std::make_shared<MapPin>(std::move(id), 0, longitude, 0, zoomFrom, 0, "", "", std::move(resource),
                                            level, force);
        Map().Pins.push_back(pin);
        return pin;
    };
    // 0.05 z apart: too close for two ordinary pins of one level.
    const float close = 0.05f * 0.1f * degree;
    // The order of adding decides: of two ordinary pins too close together, the earlier one stays.
    const auto first = add("FIRST", 0, None, 0), second = add("SECOND", close, None, 0);
    const auto otherLevel = add("OTHER", close, None, 1);
    const auto blocker = add("BLOCKER", 0.3f, DontMatchColliding, 2), blocked = add("BLOCKED", 0.3f + close, None, 2);
    const auto always = add("ALWAYS", -1.5f, ShowAlways, 0, 0.01f);
    // Has a level and a place to itself, so that only its zoom window can hide it.
    const auto narrow = add("NARROW", -0.2f, None, 3, 0.1f);
    Map().UpdatePinsVisibility();
    const auto shown = [](const auto& pin) { return static_cast<bool>(pin->PinObject); };
    EXPECT_TRUE(shown(first));
    EXPECT_FALSE(shown(second));
    EXPECT_TRUE(shown(otherLevel));
    EXPECT_TRUE(shown(blocker));
    EXPECT_FALSE(shown(blocked));
    EXPECT_TRUE(shown(always)) << "far outside its zoom window";
    EXPECT_FALSE(shown(narrow)) << "a zoom equal to its upper end is outside the window";

    always->Force = ForceHide;
    // Refreshes this pin alone, without a pass over all of them, and the new rule must take hold
    // at once.
    Map().RefreshPin(*always, always->Coordinate());
    EXPECT_FALSE(shown(always));

    // A view over the date line keeps the pins of both sides.
    Map().ClearPins();
    // These lie 0.2 degrees apart over the line, about 0.002 units, but nearly 4 if one were not
    // shifted round. Their levels differ, so that closeness does not hide either.
    const auto east = add("EAST", 179.9f, None, 0), west = add("WEST", -179.9f, None, 1);
    ZoomTo(0, 180, 0.1f);
    EXPECT_TRUE(shown(east));
    EXPECT_TRUE(shown(west));
    EXPECT_LT(glm::distance(east->PinObject->Position(), west->PinObject->Position()), 0.01f);

    // More pins than the pool holds: the rest are made from the template.
    Map().ClearPins();
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Severity, std::string_view line) {
        if (line.ends_with("OUT OF PIN POOL")) warnings.emplace_back(line);
    });
    // All are forced to show, so that none gives way and seven objects are needed at once: four
    // from the pool and three made with a warning each.
    for (int i = 0; i < 7; ++i)
        add(fmt::format("START{}", i), static_cast<float>(i) / 10, ShowAlways, i, 2, "RoutePointStart");
    ZoomTo(0, 0.3f, 0.1f);
    Log::Observe({});
    EXPECT_EQ(std::ranges::count_if(Map().Pins, shown), 7);
    EXPECT_EQ(warnings.size(), 3u) << "the pool holds four";
}

// Leaves out the planner's setup, as the map must be opened here by the menus and not entered as a
// scene.
class PlannerInTheMenus : public CockpitTest {};

TEST_F(PlannerInTheMenus, OpensFromTheMenusOverTheLiveSceneAndGivesItBack) {
    game.Enter("menu");
    game.Advance(1);
    // Counts only running cameras below depth 50, so that one drawn above that may run without
    // spoiling the zero expected while the map is open.
    const auto drawing = [] {
        return std::ranges::count_if(Scene::FindAllOfType<Camera>(),
                                     [](const Camera* camera) { return camera->IsRunning() && camera->Depth < 50; });
    };
    // The later count is held to this one, so closing the map must bring back as many cameras as
    // it stopped.
    const auto before = drawing();
    ASSERT_GT(before, 0);
    MenuMaster::instance->LoadView("World");
    game.Advance(1.5f);
    ASSERT_EQ(ShownView(), "World");
    EXPECT_TRUE(Scene::Find("WorldMap"));
    EXPECT_EQ(drawing(), 0) << "the map hides the scene behind it";
    MenuMaster::instance->ActiveMenuView->Back();
    game.Advance(1.5f);
    EXPECT_NE(ShownView(), "World");
    EXPECT_FALSE(Scene::Find("WorldMap"));
    EXPECT_EQ(drawing(), before);
}

} // namespace
} // namespace torvane
