#include "airports/KAirportCompactDatabase.h"
#include "airports/KAirportDesignerBuilding.h"
#include "airports/MobileAirportGenerator.h"
#include "engine/core/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace torvane {
namespace {

/// A convex outline on the ground, seen from above: x and z.
using Outline = std::array<Vec2, 4>;

bool Separated(const Outline& a, const Outline& b) {
    for (const Outline* shape : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = (*shape)[(i + 1) % 4] - (*shape)[i], axis(-edge.y, edge.x);
            float lowA = INFINITY, highA = -INFINITY, lowB = INFINITY, highB = -INFINITY;
            for (const Vec2 p : a) lowA = std::min(lowA, Dot(p, axis)), highA = std::max(highA, Dot(p, axis));
            for (const Vec2 p : b) lowB = std::min(lowB, Dot(p, axis)), highB = std::max(highB, Dot(p, axis));
            if (highA <= lowB || highB <= lowA) return true;
        }
    return false;
}

/// The box from `min` to `max` on the ground in the frame of `object`, as the world sees it.
Outline OnGround(const SceneObject& object, Vec2 min, Vec2 max) {
    Outline outline;
    const Vec2 corners[] = {min, {max.x, min.y}, max, {min.x, max.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 point = object.TransformPoint({corners[i].x, 0, corners[i].y});
        outline[i] = {point.x, point.z};
    }
    return outline;
}

/// One airport's terminal blocks as they stand: the ground their colliders cover and, before each block whose whole
/// face has gates, the stands that its aircraft need on the apron.
struct Blocks {
    Blocks(SceneObject& root, const KAirportCompactDefinition& layout) {
        for (std::size_t j = 0; j < layout.buildings.size(); ++j) {
            const auto terminal = KAirportDesignerBuilding::DecodeByString(layout.buildings[j]);
            if (!terminal) continue;
            SceneObject& block = root.AddChild(layout.buildings[j], layout.buildingsPositions[j]);
            block.SetLocalEulerAngles({0, layout.buildingsRotation[j], 0});
            terminal->addCollider(block);
            const std::size_t first = Covered.size();
            for (const Collider* box : block.GetAllInChildren<Collider>()) {
                const Vec3 size = std::get<BoxShape>(box->Shape()).Size, centre = box->Center();
                Covered.push_back({OnGround(box->Object(), {centre.x - size.x / 2, centre.z - size.z / 2},
                                            {centre.x + size.x / 2, centre.z + size.z / 2}),
                                   j});
            }
            // Gates along the whole face of a plain block, at x = 0 of its frame, and their stands 80 m out.
            const auto parts = terminal->Parts();
            const bool plain = !parts.empty() && (parts[0].first.starts_with("gfloor_ret_") ||
                                                  parts[0].first.starts_with("gfloor_stond_"));
            constexpr float StandDepth = 80, Inset = 0.5f;
            if (terminal->build_type == 0 && plain && Covered.size() > first)
                Stands.push_back({OnGround(block, {Inset, Inset}, {StandDepth, 80 - Inset}), j});
        }
    }

    struct Piece {
        Outline Ground;
        std::size_t Building;
    };
    std::vector<Piece> Covered, Stands;
};

class Terminals : public GameTest {};

TEST_F(Terminals, EveryStandLiesOnOpenApron) {
    const std::string text = Assets::Read("kworld/data/layouts.txt");
    const KAirportCompactDatabase database(text, "kworld/data/layouts.txt");
    SceneObject& root = Scene::Instantiate("kworld/c_airports/Root");
    std::size_t stands = 0;
    for (std::size_t at = 0; (at = text.find("\nairport ", at)) != std::string::npos; at += 9) {
        const std::string ident = text.substr(at + 9, text.find(' ', at + 9) - at - 9);
        const auto layout = database.Get(ident);
        ASSERT_TRUE(layout) << ident;
        const Blocks terminals(root, *layout);
        for (const auto& stand : terminals.Stands)
            for (const auto& covered : terminals.Covered) {
                if (covered.Building == stand.Building) continue;
                EXPECT_TRUE(Separated(stand.Ground, covered.Ground))
                    << ident << ": " << layout->buildings[covered.Building] << " stands before the gates of "
                    << layout->buildings[stand.Building];
            }
        stands += terminals.Stands.size();
        root.DestroyChildren();
    }
    EXPECT_GT(stands, 3000u);
}

/// Gates before plain blocks, two to a block, as the kit puts them.
int GatesAt(std::string_view ident) {
    const std::string text = Assets::Read("kworld/data/layouts.txt");
    const KAirportCompactDatabase database(text, "kworld/data/layouts.txt");
    SceneObject& root = Scene::Instantiate("kworld/c_airports/Root");
    const Blocks terminals(root, *database.Get(ident));
    root.Destroy();
    return 2 * int(terminals.Stands.size());
}

TEST_F(Terminals, TheLargestAirportsHaveTheMostGates) {
    for (const std::string_view large : {"KJFK", "EGLL", "LIRF"}) EXPECT_GE(GatesAt(large), 8) << large;
    for (const std::string_view medium : {"LIPX", "LIPE"}) EXPECT_GE(GatesAt(medium), 4) << medium;
    EXPECT_LE(GatesAt("LIRQ"), 4) << "a small airport stays small";
}

// Aircraft stand at a terminal's gates only where the apron 75 m out from its face is clear: two fronts that face each
// other 120 m apart would stand their aircraft in one another's, and a runway or a tower before a face would have
// aircraft stand on it. Blocks side by side, whose stands only meet, all have theirs.
TEST_F(Terminals, AircraftStandOnlyWhereTheApronBeforeTheGatesIsClear) {
    constexpr std::string_view Block = "STDB_0_0_1_3_5";
    KAirportCompactDefinition layout;
    const auto add = [&](std::string_view code, Vec3 place, float heading) {
        layout.buildings.emplace_back(code);
        layout.buildingsPositions.push_back(place);
        layout.buildingsRotation.push_back(heading);
    };
    add(Block, {0, 0, 0}, 0);      // faces +x
    add(Block, {0, 0, 80}, 0);     // beside it
    add(Block, {120, 0, 80}, 180); // facing both, 120 m off
    add(Block, {0, 0, 400}, 0);    // a runway 60 m before it
    add(Block, {0, 0, 800}, 0);    // a tower 40 m before it
    add("TWR_3", {40, 0, 840}, 0);
    add(Block, {0, 0, 1200}, 90); // faces -z, onto open apron
    layout.runways.push_back({.lenght = 200, .width = 45, .orientation = 0, .offset = {82, 440}});
    const std::vector<bool> room = MobileAirportGenerator::RoomToPark(layout);
    EXPECT_EQ(room, (std::vector<bool>{true, true, false, false, false, false, true}));
}

// Of the sets of aircraft that a hub's gates can have, most have some and no two are alike; a car park has none.
TEST_F(Terminals, AHubsGatesHaveAircraftOfManySets) {
    const auto hub = KAirportDesignerBuilding::DecodeByString("STDB_0_0_1_3_5");
    const auto carPark = KAirportDesignerBuilding::DecodeByString("STDB_1_0_1_4_15");
    ASSERT_TRUE(hub && carPark);
    std::set<std::size_t> sizes;
    int withAircraft = 0;
    for (int set = 0; set < KAirportDesignerBuilding::ParkedSets; ++set) {
        SceneObject& building = Scene::Create("Hub");
        hub->Park(building, unsigned(set));
        const SceneObject* parked = building.FindDescendant("Parked");
        const auto* renderer = parked ? parked->Get<MeshRenderer>() : nullptr;
        if (renderer && !renderer->Geometry->Indices.empty()) ++withAircraft;
        sizes.insert(renderer ? renderer->Geometry->Positions.size() : 0);
        SceneObject& other = Scene::Create("CarPark");
        carPark->Park(other, unsigned(set));
        EXPECT_EQ(other.ChildCount(), 0u);
    }
    EXPECT_GE(withAircraft, KAirportDesignerBuilding::ParkedSets / 2);
    EXPECT_GE(sizes.size(), 2u) << "the sets differ in how many stands they leave free";
}

TEST_F(Terminals, AircraftStandAtTheGatesOfTheLargeAirports) {
    const std::string text = Assets::Read("kworld/data/layouts.txt");
    const KAirportCompactDatabase database(text, "kworld/data/layouts.txt");
    for (const std::string_view large : {"KJFK", "EGLL", "LIRF"}) {
        const std::vector<bool> room = MobileAirportGenerator::RoomToPark(*database.Get(large));
        EXPECT_GE(std::ranges::count(room, true), 4) << large;
    }
}

} // namespace
} // namespace torvane
