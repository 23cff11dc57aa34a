/*
 * Flies an aircraft over the streamed world and checks that ground, coordinates and camera stay
 * consistent while tiles are recycled, the origin shifts, and the poles or the date line are
 * crossed. A typical test calls Start to place a new flight, then CarryUntil to move it frame by
 * frame until a condition holds, watching the coordinate for jumps on the way. The outcome is read
 * from the live world through World() and Grid(), and from GroundAt, which asks the physics what
 * is solid rather than reading the height data. The world must therefore be there first: nothing
 * here may be queried before a flight is started.
 */
#include "aircraft/Aircraft.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/Master.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"
#include "sortie/WorldFlight.h"
#include "support/GameTest.h"
#include "world/terrain/KW_TerrainManager.h"
#include "world/terrain/KW_TerrainPart.h"

namespace torvane {
namespace {

class Streaming : public GameTest {
protected:
    // A second call within a test destroys the flight before it and begins anew, so references
    // taken from the old flight must not be kept across it.
    void Start(float latitude, float longitude, float heading = 0) {
        flight.emplace(game, WorldFlight::Start{latitude, longitude, 8000, heading});
    }
    static KW_WorldManager& World() { return *KW_WorldManager::instance; }
    static KW_TerrainManager& Grid() { return *World().TerrainManager->Object().Get<KW_TerrainManager>(); }
    // Casts a ray from 10,000 m down to -10,000 m against the ground layer alone. A miss gives
    // NAN, which fails every ordered or near comparison, so a hole in the ground cannot pass for a
    // height.
    static float GroundAt(Vec3 place) {
        const auto hit = Physics::Raycast({{place.x, 10'000, place.z}, -AxisY}, 20'000, MaskOf(Layers::Ground));
        return hit ? hit->Point.y : NAN;
    }

    /// Carries the aircraft on, and fails if its coordinate ever jumps or the goal is not reached.
    void CarryUntil(const std::function<bool()>& goal, float speed = 2000) {
        // The goal is tested before each frame, so it may also steer the flight or note values as
        // it goes. A failed assertion here leaves this helper but not the test that called it.
        for (int frame = 0; !goal(); ++frame) {
            ASSERT_LT(frame, 50'000);
            const KW_Coordinate before = World().CurrentCoordinate();
            flight->Carry(speed);
            // The margin of 2.5 frames' travel, with 300 m/s added to the speed, lets an uneven
            // frame pass but catches a jump. At 2000 m/s and scale 1 that is 5750 m times the
            // step. Taking the larger scale keeps the limit up when the clock reads lower than the
            // scale the test chose.
            const float farthest = 2.5f * (speed + 300) * Time::Step * std::max(Time::Scale(), scale);
            ASSERT_LT((World().CurrentCoordinate() - before) * 1000, farthest) << "at " << before.ToString();
        }
    }

    std::optional<WorldFlight> flight;
    // The time scale a test asked for; it must be set along with Time::SetScale, or CarryUntil
    // judges by the clock's scale alone.
    float scale = 1;
};

TEST_F(Streaming, VeronaHasTheAlpsToTheNorthAndLakeGardaToTheWest) {
    Start(45.55f, 10.8f);
    const auto positionOf = [](float latitude, float longitude) {
        return World().WorldPositionFromCoords(latitude, longitude);
    };
    EXPECT_GT(GroundAt(positionOf(45.72f, 10.86f)), 800);
    EXPECT_LT(GroundAt(positionOf(45.35f, 10.8f)), 200);
    const float lake = GroundAt(positionOf(45.53f, 10.63f));
    EXPECT_NEAR(lake, 65, 45);
    // Two places on the lake must agree in height, since water is flat.
    EXPECT_FLOAT_EQ(GroundAt(positionOf(45.55f, 10.66f)), lake);
    EXPECT_EQ(World().CurrentWorldPart->WorldArea, "Europe");

    const SceneObject* arena = Scene::Find("VeronaArena(Clone)");
    ASSERT_TRUE(arena);
    EXPECT_NEAR(arena->Position().y, GroundAt(arena->Position()), 0.01);
}

TEST_F(Streaming, TheOriginShiftsWithNoJumpInSpeedOrCamera) {
    Start(45.9f, 10.9f);
    const Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
    // Stops 1500 m short of half a tile's width north, so that the shift falls within the frames
    // watched below.
    CarryUntil([&] { return flight->Plane().Position().z > Grid().TileWidth / 2 - 1500; });
    const auto onScreen = [&] { return Camera::Main()->WorldToViewport(flight->Plane().DrawnPosition()); };
    game.Advance(3);

    // The loop compares neighbouring frames, about 17 seconds of them, so a shift that moved
    // plane, camera and coordinate unequally would show in the frame where it happens.
    const glm::ivec2 before = Grid().FirstTile();
    for (int frame = 0; frame < 1000; ++frame) {
        const Vec3 velocity = aircraft.Velocity, seenAt = onScreen();
        const KW_Coordinate place = World().CurrentCoordinate();
        game.Tick(1.0f / 60);
        ASSERT_THAT(aircraft.Velocity, IsNear(velocity, 2));
        ASSERT_THAT(onScreen(), IsNear(seenAt, 0.1f));
        ASSERT_LT(World().CurrentCoordinate() - place, 0.02f);
    }
    // Proves that a shift did take place during the loop; without it the checks above could pass
    // on an uneventful flight.
    EXPECT_EQ(Grid().FirstTile(), before + TileGrid::North);
    EXPECT_EQ(aircraft.Stato, eAereoState::INVOLO);
}

TEST_F(Streaming, RecycledTilesMeetAndAreSolidWhereTheyAreDrawn) {
    Start(46.3f, 10.5f);
    // Going once each way makes both the columns and the rows of tiles be recycled, in either
    // direction.
    for (const glm::ivec2 direction : {TileGrid::North, TileGrid::East, TileGrid::South, TileGrid::West}) {
        flight->Plane().SetEulerAngles({0, HeadingOf(Vec3(direction.x, 0, direction.y)), 0});
        const glm::ivec2 goal = Grid().FirstTile() + direction;
        CarryUntil([&] { return Grid().FirstTile() == goal; });
        flight->Settle();

        for (int i = 0; i < TileGrid::TileCount; ++i) {
            // Counts through a 3 by 3 block row by row: i = 5 gives the offset (2, 1).
            const glm::ivec2 offset(i % 3, i / 3);
            const TerrainTile& tile = Grid().At(offset);
            ASSERT_TRUE(tile.IsDrawn());
            EXPECT_EQ(tile.Surface->Tile(), goal + offset);
            const Terrain& ground = tile.Surface->Ground();
            // A point off the tile's middle and its diagonals, where a surface that was mirrored
            // or turned would give another height.
            const Vec3 inside = tile.Object().Position() + Vec3(0.37f, 0, 0.61f) * Grid().TileWidth;
            EXPECT_NEAR(GroundAt(inside), ground.HeightAt(inside), 0.1);

            // The neighbours come from the wider Distance grid, since those of the last column and
            // row lie outside the 3 by 3 block.
            const HeightField& east = *Grid().Distance->At(offset + TileGrid::East)->Heights;
            const HeightField& north = *Grid().Distance->At(offset + TileGrid::North)->Heights;
            for (int along = 0; along < Tiles::Vertices; ++along) {
                // The last column of one tile is the first of the next. The heights must be equal
                // to the bit, as the slightest difference opens a crack.
                ASSERT_EQ(ground.Heights->At(Tiles::Cells, along), east.At(0, along));
                ASSERT_EQ(ground.Heights->At(along, Tiles::Cells), north.At(along, 0));
            }
        }
    }
}

TEST_F(Streaming, LowOverTheSeaAShiftIsHarmlessAndTheCliffBeyondItIsNot) {
    // Towards Corsica, which is not yet loaded.
    flight.emplace(game, WorldFlight::Start{42.3f, 7.6f, 150, 90});
    const Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
    const glm::ivec2 first = Grid().FirstTile();
    CarryUntil(
        [&] {
            // Puts the plane back at 150 m before every frame, so that it neither climbs over the
            // cliff nor sinks into the sea.
            flight->Plane().Move(AxisY * (150 - flight->Plane().Position().y));
            return aircraft.IsCrashed();
        },
        500);
    // At least two shifts must have gone by before the crash, and the ground where it ended must
    // stand about as high as the plane flew.
    EXPECT_GE(Grid().FirstTile().x, first.x + 2);
    EXPECT_NEAR(GroundAt(flight->Plane().Position()), 150, 25);
}

TEST_F(Streaming, AtTheBlocksEndTheFlightResumesAtTheSamePlace) {
    for (const float timeScale : {1, 5}) {
        Start(58, 20, 35);
        Time::SetScale(scale = timeScale);
        // Dividing by the scale keeps the ground covered per frame alike: 2000 m/s at scale 1, 400
        // m/s at scale 5. The pause is what marks the block's end.
        CarryUntil([] { return Master::Paused(); }, 2000 / timeScale);
        const KW_Coordinate left = World().CurrentCoordinate();
        flight->Settle();
        EXPECT_FALSE(Master::Paused());
        game.Tick(Time::Step);
        // Differences of coordinates are in kilometres, so the flight may resume at most 60 m from
        // where it paused.
        EXPECT_LT(World().CurrentCoordinate() - left, 0.06f);
        EXPECT_FALSE(std::isnan(GroundAt(flight->Plane().Position())));
    }
}

TEST_F(Streaming, TheDateLineIsCrossedBothWays) {
    Start(51.88f, 179.5f, 90);
    // Adak lies 265 km ahead, beyond the line.
    const auto adak = KW_Main::getAirport("PADK");
    // Adak's longitude is negative while the flight's is positive. A plain difference would put it
    // far behind, at a large negative x.
    EXPECT_NEAR(World().WorldPositionFromCoords(adak->Latitude, adak->Longitude).x, 265'000, 25'000);
    CarryUntil([] { return Scene::Find("PADK_airport") != nullptr; });
    EXPECT_LT(World().CurrentLongitude, -177);

    Start(52.71f, -179.9f, 270);
    CarryUntil([] { return Scene::Find("PASY_airport") != nullptr; });
    EXPECT_NEAR(World().CurrentLongitude, 174.6f, 0.5f);

    // Exactly on the line, a place must still belong to some part of the world.
    Start(10, 180);
    EXPECT_TRUE(World().CurrentWorldPart);
}

TEST_F(Streaming, PolarRegionsAreEnteredAndLeftAtTheRightLongitude) {
    for (const float pole : {1, -1}) {
        SCOPED_TRACE(pole);
        Start(74.9f * pole, -150, pole > 0 ? 0 : 180);
        // Waiting for the loading to end as well keeps the checks from reading a world that is
        // half exchanged.
        CarryUntil([] { return World().Polar() && !World().IsLoading(); });
        EXPECT_NEAR(World().CurrentLongitude, -150, 0.1);

        // Due east, a straight line leaves the cap at a greater longitude, heading away from the pole.
        flight->Plane().SetEulerAngles({0, 90, 0});
        float trueHeading = 0;
        CarryUntil([&] {
            // Noted in every polar frame, so that the last value before leaving the cap remains.
            // The plane keeps heading 90 on the polar map, and the pole's own heading is taken
            // from that.
            if (World().Polar()) trueHeading = 90 - World().PoleHeading;
            return !World().Polar() && !World().IsLoading();
        });
        EXPECT_NEAR(World().CurrentLongitude, -135, 10);
        // The sign folds both poles into one check: above 95 degrees in the north, below 85 in the
        // south.
        EXPECT_GT((trueHeading - 90) * pole, 5);
        // On leaving, the plane must have been turned to its true heading, as the ordinary map has
        // north straight ahead.
        EXPECT_NEAR(HeadingOf(flight->Plane().Forward()), trueHeading, 0.5);
    }
}

TEST_F(Streaming, NearAPoleAPlaceBeyondItLiesBeyondIt) {
    Start(88, 30);
    const Vec3 beyond = World().WorldPositionFromCoords(88, -150) - flight->Plane().Position();
    // The two meridians are opposite, so the way leads 2 degrees up to the pole and 2 down again:
    // 4 times 111,656 m, straight ahead.
    EXPECT_THAT(Horizontal(beyond), IsNear(Vec2(0, 4 * 111'656), 100));
}

TEST_F(Streaming, AirportsStandJustAboveLevelGround) {
    // Inland, on a shore, high up, in a deep valley, on an atoll, far north and by the date line.
    for (const char* ident : {"LIPX", "KJFK", "SLLP", "LOWI", "VRMM", "PABR", "NFFN", "EHAM"}) {
        SCOPED_TRACE(ident);
        const auto airport = KW_Main::getAirport(ident);
        Start(airport->Latitude, airport->Longitude);
        const auto& airfields = Grid().At(TileGrid::Centre).Object().Get<KW_TerrainPart>()->Airfields;
        const auto airfield = std::ranges::find(airfields, ident, [](auto& found) { return found.Layout.AirportName; });
        ASSERT_NE(airfield, airfields.end());
        const Vec3 plane = airfield->Object->Position() + AxisY * airfield->Layout.AirportElevation;
        // Every base point is measured against the same height, so this proves the ground level as
        // well as close beneath.
        for (const Vec3 point : airfield->Layout.basePoints) ASSERT_NEAR(plane.y - GroundAt(plane + point), 0.5, 0.05);
    }
}

// The world's images mark the ground levelled round an airport as wholly built up, to keep the terrain's noise off
// it; painted as it is marked, the fields round Verona's airport would be a town for kilometres.
TEST_F(Streaming, TheLevelledGroundRoundAnAirportIsPaintedAsTheLandRatherThanATown) {
    Start(45.395f, 10.887f);
    const KW_TerrainPart& tile = *Grid().At(TileGrid::Centre).Object().Get<KW_TerrainPart>();
    const auto airfield =
        std::ranges::find(tile.Airfields, "LIPX", [](auto& found) { return found.Layout.AirportName; });
    ASSERT_NE(airfield, tile.Airfields.end());
    const SplatMap& splats = tile.Surface->Ground().Splats();
    constexpr int CityLayer = 3; // Ground, forest, peak, city, water, airport.
    const float cell = Grid().TileWidth / Tiles::Cells;
    // Relative to the tile's corner, as are the cells below. Cells of the ring that fall on other
    // tiles are not counted.
    const Vec2 centre = Horizontal(airfield->Object->Position() - tile.Object().Position());
    int near = 0, town = 0;
    for (int z = 0; z < Tiles::Cells; ++z)
        for (int x = 0; x < Tiles::Cells; ++x) {
            // Between 2 and 4 km from the airport's middle: beyond its base, within its levelled ground.
            const float distance = Distance((Vec2(x, z) + 0.5f) * cell, centre);
            if (distance < 2000 || distance > 4000) continue;
            ++near;
            town += splats.At(x, z, CityLayer) > 0.99f;
        }
    // Guards the share below from a division by zero or a handful of cells.
    ASSERT_GT(near, 100);
    EXPECT_LT(float(town) / float(near), 0.1f) << town << " of " << near << " cells";
}

} // namespace
} // namespace torvane
