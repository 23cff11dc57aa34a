/*
 * Starts flights among hand-made content and checks what the world builds from it: zones and their
 * additional objects, reference points, air elements, furnished airports and painted tiles. Tests
 * register templates under the resource paths that the world looks up, make a WorldFlight, and
 * then find or count the resulting objects by name. An object made from a template can bear its
 * name with (Clone) added, which sets it apart from a plain child of the same name. Templates and
 * settings that the flight's own loading depends on must therefore come before it.
 */
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "navigation/KW_ILS.h"
#include "navigation/TargetTag.h"
#include "sortie/WorldFlight.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "world/KW_ReferencePoint.h"
#include "world/terrain/KW_TerrainManager.h"
#include "world/terrain/KW_TerrainPart.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// Zones, add-on objects, premade airports and painted tiles: none is shipped, so these make their own.
class HandMadeContent : public GameTest {
public:
    ~HandMadeContent() override { Assets::Overlay({}); }

protected:
    // An empty template is enough, since the tests ask only whether and where the object stands.
    HandMadeContent() {
        Scene::RegisterTemplate("Test/Tent", [](SceneObject&) {});
    }

    // Runways stand 100 apart along x, with an ILS at z -1000 and another at 1000. For index 10 of
    // TEST, x is 1000, the ids are TEST_10_18 and TEST_10_36, and the orders are 100 and 101.
    static void AddRunway(SceneObject& airport, int index) {
        SceneObject& runway = airport.AddChild("over_runway", {100.0f * float(index), 0, 0});
        for (const int end : {0, 1}) {
            auto& marker = runway.AddChild("end", {0, 0, end ? 1000 : -1000}).Add<KW_ILS>();
            marker.ILS_ID = fmt::format("{}_{}_{}", airport.Name, index, end ? 36 : 18);
            marker.runwayIndex = index;
            marker.runwayOrder = 10 * index + end;
        }
    }
    // Looks only beneath the world manager and only at active objects, so anything made elsewhere
    // in the scene is not counted.
    static int CountNamed(std::string_view name) {
        int count = 0;
        World().Object().Visit(Search::Active, [&](SceneObject& object) { count += object.Name == name; });
        return count;
    }
    static KW_WorldManager& World() { return *KW_WorldManager::instance; }
    static TerrainTile& CentralTile() { return World().TerrainManager->Object().Get<TileGrid>()->At(TileGrid::Centre); }
};

TEST_F(HandMadeContent, AZoneIsEnteredAndLeftAndItsPermanentObjectsAreMadeOnce) {
    Scene::RegisterTemplate("kworld/HD/LIPX_HD/Terrain01", [](SceneObject&) {});
    Scene::RegisterTemplate("kworld/HD/LIPX_HD/Elements", [](SceneObject& elements) {
        SceneObject& airport = elements.AddChild("ZONE");
        airport.Add<TargetTag>("ZONE");
        AddRunway(airport, 0);
    });
    WorldFlight flight(game, {.Latitude = 45, .Longitude = 10.887f});
    KW_Main::ZoneHDs = {KW_ZoneHD::Around("LIPX")};
    KW_Main::ZoneHDs[0].Parts = 2; // The second piece has no template, and nor have the last two objects a place.
    Level::ActiveLevel->worldAdditionalObjects = {
        {.ident = "ZONE", .reverse = true, .localPosition = {5, 0, 0}, .resourcePath = "Test/Tent", .id = "Tent"},
        {.ident = "ZONE", .resourcePath = "Test/Tent", .isPermanentElement = true, .id = "Hut"},
        {.ident = "ZONE", .resourcePath = "Test/Tent", .runway = 3, .id = "Lost"},
        {.ident = "ZONE", .resourcePath = "Test/Unknown"}};
    // Carries the plane along the heading until the mode changes, and returns its distance from
    // LIPX once settled. The frames are limited so that a mode that never comes ends the loop, and
    // the 0 returned then fails the caller's check.
    const auto carryInto = [&](KW_TerrainMode mode, float heading) {
        flight.Plane().SetEulerAngles({0, heading, 0});
        for (int frame = 0; frame < 2000 && World().TerrainMode != mode; ++frame) flight.Carry(2000);
        flight.Settle();
        game.Tick(Time::Step);
        return World().TerrainMode == mode ? KW_Main::getAirport("LIPX")->Distance() : 0;
    };

    // The second visit shows that the zone's pieces can be loaded again after they were removed,
    // and that the permanent hut is not made a second time. The zone is entered at 40 km but left
    // at 45, so a plane near its border does not switch back and forth.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_NEAR(carryInto(KW_TerrainMode::HD, 0), 40'000, 200);
        EXPECT_EQ(CountNamed("Terrain01(Clone)"), 1);
        // The reversed tent belongs to the runway end at z 1000, and its offset of 5 is added
        // along x.
        EXPECT_THAT(Scene::Find("Tent")->Position(), IsNear(Vec3(5, 0, 1000), 0.01f));
        EXPECT_EQ(CountNamed("Hut"), 2) << "the object and its reference point";
        EXPECT_EQ(CountNamed("Lost"), 0);

        EXPECT_NEAR(carryInto(KW_TerrainMode::Standard, 180), 45'000, 200);
        // The sum is 0 only if both are gone. The hut is left out because it is permanent.
        EXPECT_EQ(CountNamed("Terrain01(Clone)") + CountNamed("Tent"), 0);
    }
}

TEST_F(HandMadeContent, AReferencePointFollowsItsOwnRunwayAndWaitsWithoutIt) {
    WorldFlight flight(game, {});
    SceneObject& airport = Scene::Create("TEST", [](SceneObject& object) { AddRunway(object, 10); });
    // The airport has a runway 10 but no runway 1, so there is nothing to link to and the handle
    // is empty.
    EXPECT_FALSE(KW_ReferencePoint::CreateLinkedToILS("TEST", 1, false, {}, {}, "A"));

    const Handle<SceneObject> point = KW_ReferencePoint::CreateLinkedToILS("TEST", 10, true, {0, 10, 0}, {}, "A");
    ASSERT_TRUE(point);
    // The rise of 50 and the point's own offset of 10 give the height of 60 expected below. The
    // point follows with some delay, hence the advance before the airport is destroyed; the second
    // advance shows that it then keeps its last place.
    airport.Move({0, 50, 0});
    game.Advance(0.6f);
    airport.Destroy();
    game.Advance(0.6f);
    EXPECT_THAT(point->Position(), IsNear(Vec3(1000, 60, 1000), 0.01f));
}

TEST_F(HandMadeContent, AnAirElementIsMadeOnceAboveTheGround) {
    Scene::RegisterTemplate("Test/Balloon", [](SceneObject& balloon) { balloon.Add<TargetTag>(); });
    WorldFlight flight(game, {.Latitude = 46.5f, .Longitude = 10.5f, .Altitude = 6000});
    const KW_Waypoint place("uid", "REF", "D", World().CurrentCoordinate());
    // The unknown path makes nothing, and the second balloon finds the first already there, so a
    // single REF remains.
    for (const char* path : {"Test/Unknown", "Test/Balloon", "Test/Balloon"})
        World().AddAirElement(place, path, true, 500);
    ASSERT_EQ(CountNamed("REF"), 1);
    const Vec3 position = Scene::Find("REF")->Position();
    // The 500 counts from the ground under the object and not from the sea, so the expected height
    // is read from the terrain.
    EXPECT_NEAR(position.y, CentralTile().Surface->Ground().HeightAt(position) + 500, 0.1);
}

TEST_F(HandMadeContent, APremadeAirportIsFurnished) {
    Scene::RegisterTemplate("kworld/airports/Tower", [](SceneObject&) {});
    Scene::RegisterTemplate("kworld/airports/HaloRunway_45", [](SceneObject&) {});
    Scene::RegisterTemplate("kworld/airports/LIPX", [](SceneObject& airport) {
        SceneObject& container = airport.AddChild("Container");
        container.AddChild("Parts").AddChild("Tower");
        // This runway has no mesh: its size, 45.45 across and 1010 long, can only come from the
        // collider's box.
        container.AddChild("over_runway").Add<Collider>(BoxShape{{45.45f, 100, 1010}});
    });
    WorldFlight flight(game, {});
    QualitySet::GlobalLevel = 2;
    // The detail level was changed after the flight was made, so the elements have to be refreshed
    // for it to count.
    CentralTile().Object().Get<KW_TerrainPart>()->RefreshTerrainElements1();
    // The named child stays as a holder, and the template of the same name is placed inside it.
    EXPECT_TRUE(Scene::Find("Airport/LIPX/Parts/Tower/Tower(Clone)"));
    EXPECT_EQ(CountNamed("HaloRunway_45(Clone)"), 24);
}

TEST_F(HandMadeContent, PaintedWaterShowsAsWaterAtTheLowestDetail) {
    QualitySet::GlobalLevel = 1;
    WorldFlight flight(game, {.Latitude = 23, .Longitude = 5});
    // The pictures are named after the tile's first pixel in the grid: its tile number times the
    // pixels of a tile.
    const glm::ivec2 pixel = CentralTile().Surface->Tile() * Tiles::Pixels;
    const TemporaryFolder fixtures;
    create_directories(fixtures.Path / "kworld/heights_hd");
    const auto file = [&](int number) {
        return fixtures.Path / fmt::format("kworld/heights_hd/terraindata_{}_{}_sp{}.png", pixel.x, pixel.y, number);
    };
    Image(64, 64, {0, 0, 0, 0}).SavePng(file(1));
    Image(64, 64, {255, 0, 0}).SavePng(file(2));
    Assets::Overlay(fixtures.Path);

    // The flight loaded this tile before the pictures existed, so it is loaded again now that the
    // overlay is in place.
    CentralTile().LoadTerrain(TileGrid::Centre);
    const Terrain& ground = CentralTile().Surface->Ground();
    EXPECT_EQ(ground.Splats().At(10, 20, 1), 1);
    EXPECT_EQ(ground.Layers.at(1).Picture, Texture::Load("kworld/textures/water.jpg"));
}

} // namespace
} // namespace torvane
