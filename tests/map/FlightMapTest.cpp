/*
 * Opens the map during a flight and checks what it shows, from pins, names and route to the switch
 * to the polar view, and what a tap on it does to navigation. Start places the aircraft and lets
 * the flight settle, ToggleMap opens or closes the panel, and ScreenOf ties a pin to the pixel
 * where it is drawn or tapped. The last test covers flights that use an overhead camera instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "map/KLineRender.h"
#include "map/MapInGame.h"
#include "map/MapManager.h"
#include "map/MapMove.h"
#include "menus/flight/MenuViewInGame.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/TargetTag.h"
#include "sortie/WorldFlight.h"
#include "support/CockpitTest.h"
#include "support/MapNames.h"

namespace torvane {
namespace {

/// A flight over the real world, with its map.
class FlightMap : public CockpitTest {
protected:
    void Start(float latitude, float longitude) {
        flight.emplace(game, WorldFlight::Start{latitude, longitude, 3000, 30});
        flight->Settle();
    }
    // The same call opens and closes the map; the half second lets the change finish before a test
    // looks at the panel.
    void ToggleMap() {
        Scene::FindOfType<MenuViewInGame>()->Map();
        game.Advance(0.5f);
    }
    static MapInGame& Panel() { return *MapInGame::instance; }
    static MapManager& Map() { return *Panel().ActiveMapManager; }
    // The result holds for the camera's present zoom and position only, so take it after any zoom
    // and not before.
    static Vec2 ScreenOf(const MapPin& pin) {
        return Vec2(Map().MapCamera().WorldToScreen(Map().CalculatePosition(pin.Latitude, pin.Longitude)));
    }

    std::optional<WorldFlight> flight;
};

TEST_F(FlightMap, FollowsTheAircraftAndATapSetsTheCockpitsTarget) {
    // The flight plan is static, and a route left in it would show up on this map.
    KW_Main::FlightPlan.Reset();
    Start(45.395f, 10.887f);
    ToggleMap();
    ASSERT_TRUE(Panel().Object().IsActive());
    EXPECT_FALSE(Map().Polar);
    const auto aircraft = Map().FindPin("me");
    ASSERT_TRUE(aircraft && aircraft->PinObject);
    EXPECT_THAT(ScreenOf(*aircraft), IsNear(Vec2(640, 360), 2)) << "the map is centred on the aircraft";
    EXPECT_FALSE(Panel().currentCoordinate->Text.empty());

    const auto target = Map().FindPin("LIPO");
    ASSERT_TRUE(target);
    // Zooms in and lets the map run before the target's pixel is worked out, since the zoom moves
    // the pin on screen.
    Map().ZoomImmediate(0.2f);
    game.Advance(0.1f);
    InputFeed::MoveMouse(ScreenOf(*target));
    InputFeed::SetMouseButton(MouseButton::Left, true);
    // The button goes up again after 0.06 s without the mouse having moved, which makes this a tap
    // and not a drag.
    game.Advance(0.06f);
    InputFeed::SetMouseButton(MouseButton::Left, false);
    game.Advance(0.3f);
    // The airport's own target, once it is built; else its place.
    const KW_NavigationManager& navigation = *KW_NavigationManager::instance;
    if (const TargetTag* tag = navigation.CurrentTargetTag()) EXPECT_THAT(tag->Name, testing::StartsWith("LIPO"));
    else ASSERT_TRUE(navigation.CurrentWaypoint() && navigation.CurrentWaypoint()->Ident == "LIPO");
    EXPECT_EQ(Panel().customNaviLabel->Text, "LIPO");
    EXPECT_EQ(Panel().CustomPinSelection->Force, MapPin::ForceType::ShowAlways);
    EXPECT_EQ(Panel().CustomPinSelection->Coordinate(), target->Coordinate());

    // Closed and opened again: the labels come back, the picked airport keeps its mark, and one timer runs.
    ToggleMap();
    EXPECT_FALSE(Panel().m_Coordinates->IsActive());
    ToggleMap();
    EXPECT_TRUE(Panel().m_Coordinates->IsActive());
    EXPECT_TRUE(Panel().m_Selection->IsActive());
    Panel().LoadMapPins();
    // Loading the pins again must not lose the pick: the selection still goes by LIPO and is still
    // forced to show.
    EXPECT_EQ(Panel().lastCustomPinSelection->Id, "LIPO");
    EXPECT_EQ(Panel().CustomPinSelection->Force, MapPin::ForceType::ShowAlways);
}

// Round London the airports' idents and names ran into one another's, and into the squares of the airports whose
// names had given way: the name under an ident took room that was not counted, and the squares, drawn in one batch
// for every airport, none. Each name gives way to the names already shown and to every other airport's square.
TEST_F(FlightMap, TheNamesOfAirportsCloseTogetherKeepApart) {
    Start(51.5f, -0.2f);
    ToggleMap();
    for (const float zoom : {0.3f, 0.1f}) {
        Map().ZoomImmediate(zoom);
        Map().Refresh();
        game.Advance(0.1f);
        const std::vector<MapName> names = ShownNames(Map());
        // Needs more than five names with a description on screen, or the check for crossings
        // could pass on a nearly empty map.
        EXPECT_GT(std::ranges::count_if(names, [](const MapName& name) { return !name.Pin->Description.empty(); }), 5)
            << zoom;
        // Compares with an empty list instead of a count, so a failure prints which names cross.
        EXPECT_EQ(Crossings(names), std::vector<std::string>()) << zoom;
        ASSERT_FALSE(Map().BatchedMarks.empty());
        for (const MapName& name : names)
            for (const KW_Coordinate& square : Map().BatchedMarks) {
                // A name may touch the square of its own airport, which is told by exactly equal
                // coordinates.
                if (square.Latitude == name.Pin->Latitude && square.Longitude == name.Pin->Longitude) continue;
                const Vec3 middle = Map().CalculatePosition(square.Latitude, square.Longitude);
                const Vec2 a(Map().MapCamera().WorldToScreen(middle - Vec3(Map().BatchedMarkHalf, 0))),
                    b(Map().MapCamera().WorldToScreen(middle + Vec3(Map().BatchedMarkHalf, 0)));
                // Sorts the corners on each axis, because a direction on the map may run the other
                // way on screen.
                const Vec2 low = glm::min(a, b), high = glm::max(a, b);
                const Rect& box = name.Box;
                // The boxes overlap only if they do so on both axes. The comparisons are strict,
                // so a name ending at 50 beside a square starting at 50 passes.
                EXPECT_FALSE(box.Min.x < high.x && low.x < box.Max().x && box.Min.y < high.y && low.y < box.Max().y)
                    << name.Pin->Title << " on a square at " << zoom;
            }
    }
}

TEST_F(FlightMap, DrawsARouteOverTheDateLineOnce) {
    KW_Main::FlightPlan.Reset();
    KW_Main::FlightPlan.AddTarget(KW_Main::getAirport("NFFN"));
    KW_Main::FlightPlan.AddTarget(KW_Main::getAirport("NSTU"));
    Start(-17.76f, 177.44f);
    ToggleMap();
    const KLineRender& line = *Panel().Object().FindDescendant("Route")->Get<KLineRender>();
    // Each leg between two points takes 4 vertices, so three points give 8. A second copy of the
    // route on the other side of the date line would raise the count.
    EXPECT_EQ(line.vertices.size(), 4 * (KW_Main::FlightPlan.points.size() - 1));
}

TEST_F(FlightMap, TurnsPolarBeyondSeventyFiveDegrees) {
    Start(78, 15);
    ToggleMap();
    EXPECT_TRUE(Map().Polar);
    // The map and its movement each have their own polar flag, and the two have to agree.
    EXPECT_TRUE(Map().Move().Polar);
    // Airport pins are absent from the polar map; the aircraft and the two selection marks are all
    // that may remain.
    for (const auto& pin : Map().Pins)
        EXPECT_THAT(pin->Id, testing::AnyOf("me", "PINSELECTION", "MISSIONPINSELECTION"));
    EXPECT_THAT(ScreenOf(*Map().FindPin("me")), IsNear(Vec2(640, 360), 2));
}

TEST_F(FlightMap, OtherFlightsLookDownFromAbove) {
    Fly(InTheAir);
    Click("normalButtons/Map");
    EXPECT_EQ(ShownView(), "Map");
    EXPECT_TRUE(Scene::Find("OverheadCamera"));
    // The fog is off for the view from above and has to return on the way back, which leads to the
    // pause menu and not straight into the flight.
    EXPECT_FALSE(Lighting::Current().Fog);
    MenuMaster::instance->ActiveMenuView->Back();
    game.Advance(0.5f);
    EXPECT_EQ(ShownView(), "Pause");
    EXPECT_TRUE(Lighting::Current().Fog);
}

} // namespace
} // namespace torvane
