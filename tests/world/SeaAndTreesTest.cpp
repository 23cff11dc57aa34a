/*
 * Checks the sea and the woods: when the sea mirrors the scene, when its waves move and its
 * shallows are painted, how its mesh is dealt into parts, and how a fixed pool of trees is lent
 * out. The sea's fixture draws off screen, because mirroring depends on frames that were really
 * drawn, while the tests of parts and cover work on plain meshes and images without a game.
 * Quality settings are static, so a test sets them before building what reads them.
 */
#include "content/environment/Environment.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "support/GameTest.h"
#include "world/sea/KalvexWater.h"
#include "world/sea/SeaParts.h"
#include "world/sea/ShallowsCover.h"
#include "world/trees/KTreeManager.h"
#include "world/trees/KTreesU.h"

#include <set>

namespace torvane {
namespace {

class Sea : public GameTest {
protected:
    Sea() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {}

    // The quality is set before the scene is built, and one tick and one capture follow, so that
    // the sea has been drawn once when the caller looks at it. The camera's name matters, since
    // the sea decides by it whether to mirror.
    KalvexWater& Enter(QualitySet::QualityLevel quality, const std::string& cameraName) {
        QualitySet::OceanLevelHD = quality;
        Scene::Register("sea", [=](SceneObject& scene) {
            BuildSea(scene);
            scene.AddChild(cameraName, AxisY * 50.0f).Add<Camera>();
        });
        game.Enter("sea");
        game.Tick(0.02f);
        game.Capture();
        return *Scene::FindOfType<KalvexWater>();
    }
};

TEST_F(Sea, MirrorsOnlyForFlightCamerasAtTheHighestDetail) {
    using enum QualitySet::QualityLevel;
    // Detail and camera are varied one at a time, so each refusal has a single cause: first the
    // low detail, then the map's camera. Disabling the sea must also give up a mirror it already
    // has.
    EXPECT_FALSE(Enter(LOW, "MainCamera").ReflectionTexture());
    EXPECT_FALSE(Enter(HIGH, "MapCamera").ReflectionTexture());
    KalvexWater& sea = Enter(HIGH, "CockpitCamera");
    EXPECT_TRUE(sea.ReflectionTexture());
    sea.SetEnabled(false);
    EXPECT_FALSE(sea.ReflectionTexture());
}

TEST_F(Sea, MirrorsNothingWhileItIsHidden) {
    KalvexWater& sea = Enter(QualitySet::QualityLevel::HIGH, "MainCamera");
    // Something for the mirror to show: over clear water the sea mirrors the sky alone.
    SceneObject& buoy = Scene::Create("Buoy");
    buoy.SetPosition({0, 10, 150});
    buoy.Add<MeshRenderer>(Shapes::Box(Vec3(30)), Material::Lit());
    // The material's Reflection value can hold different types, and it holds a texture only while
    // the sea mirrors.
    const auto mirrors = [&] {
        game.Tick(0.02f);
        game.Capture();
        return std::holds_alternative<std::shared_ptr<Texture>>(sea.mat.Values.at("Reflection"));
    };
    // A change in what the camera sees takes effect a frame late, so the first result after each
    // change is thrown away and the second is checked.
    mirrors();
    EXPECT_TRUE(mirrors());
    SceneObject& wall = Scene::Create("Wall");
    // The wall stands 2 in front of the camera and reaches 10 to each side, about 79 degrees off
    // the axis, so it hides the whole sea.
    wall.SetPosition({0, 50, 2});
    wall.Add<MeshRenderer>(Shapes::Quad(Vec2(20)), Material::Lit());
    mirrors();
    EXPECT_FALSE(mirrors());
    wall.SetActive(false);
    mirrors();
    EXPECT_TRUE(mirrors());
}

TEST_F(Sea, WavesWaitForTheReplay) {
    KalvexWater& sea = Enter(QualitySet::QualityLevel::LOW, "MainCamera");
    Master::Replay = true;
    const Vec4 before = sea.offset4;
    // During a replay, game time alone leaves the waves where they are. Only ReplayUpdate, given
    // its own time step, moves them.
    game.Advance(1);
    EXPECT_EQ(sea.offset4, before);
    sea.ReplayUpdate({}, 1);
    EXPECT_NE(sea.offset4, before);
}

TEST_F(Sea, TheShallowsArePaintedAgainOnlyOverOtherGround) {
    KalvexWater& sea = Enter(QualitySet::QualityLevel::LOW, "MainCamera");
    const auto heights = std::make_shared<HeightField>(3, Vec3(20000, 100, 20000));
    SceneObject& land = Scene::Create("Land");
    // Half the field's width of 20000 is taken off in x and z, so the land is centred on the
    // origin, and its base lies 50 below it.
    land.SetPosition({-10000, -50, -10000});
    Terrain* const terrain = &land.Add<Terrain>(heights);
    // Returns the map in use after a call, so an equal result means that nothing was painted anew.
    const auto paint = [&] {
        PaintShallows(sea, {&terrain, 1});
        return sea.Watermap;
    };

    const auto first = paint();
    EXPECT_EQ(paint(), first) << "the same ground is painted again";
    heights->At(1, 1) = 1;
    // The height was written straight into the field, and Touch marks the field as changed.
    heights->Touch();
    const auto raised = paint();
    EXPECT_NE(raised, first) << "a raised ground keeps the old shallows";
    land.SetPosition({-9000, -50, -10000});
    EXPECT_NE(paint(), raised) << "a moved ground keeps the old shallows";
}

TEST(SeaPartsTest, ATriangleMayCoverTheAreaWhereItsBoxMeetsItOrWhereItReachesBehindTheEye) {
    const Rect area{{0.4f, 0.4f}, {0.2f, 0.2f}};
    using Corners = std::array<std::optional<Vec2>, 3>;
    // The area spans 0.4 to 0.6 both ways, and the first triangle's box ends at 0.3. The third's
    // long side runs along x + y = 0.7, short of the area's nearest corner at 0.8, though its box
    // reaches 0.7. A missing corner lies behind the eye and has no place on the screen, so no box
    // can rule that triangle out.
    for (const auto& [corners, covers] :
         {std::pair{Corners{Vec2(0.1f), Vec2(0.3f, 0.1f), Vec2(0.1f, 0.3f)}, false},
          {Corners{Vec2(0.1f), Vec2(0.9f, 0.1f), Vec2(0.5f, 0.5f)}, true},
          // Its box, though not the triangle itself, reaches the area: the test errs towards reading the mirror.
          {Corners{Vec2(0.0f, 0.7f), Vec2(0.7f, 0.0f), Vec2(0.0f)}, true},
          {Corners{Vec2(0.1f), std::nullopt, Vec2(0.1f, 0.3f)}, true}})
        EXPECT_EQ(SeaParts::MayCover(area, corners), covers);
}

TEST(SeaPartsTest, EachTriangleGoesToItsPartWithOnlyItsPositionsAndAPartIsSentAgainOnlyWhenItChanges) {
    Mesh strip;
    for (int i = 0; i <= 6; ++i) {
        strip.Positions.emplace_back(float(i), 0, 0);
        strip.Positions.emplace_back(float(i), 0, 1);
    }
    // Six quads make twelve triangles over 14 shared positions, each quad using the two columns
    // beside it.
    for (std::uint32_t i = 0; i < 6; ++i) strip.AddQuad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    std::array<Mesh, 3> parts;
    // The callback gets the index at which a triangle starts, so a third of it is the triangle's
    // number. Triangles below the split go to part 0, later even ones to part 1 and odd ones to
    // part 2.
    const auto deal = [&](std::size_t split) {
        SeaParts::Deal(
            strip, [&](std::size_t first) { return first / 3 < split ? 0u : first / 3 % 2 + 1; }, parts);
    };
    // Compares places and not indices, because a part numbers its positions anew.
    const auto corners = [](const Mesh& mesh, std::size_t from, std::size_t to) {
        std::vector<Vec3> placed;
        for (std::size_t at = from; at < to; ++at) placed.push_back(mesh.Positions[mesh.Indices[at]]);
        return placed;
    };
    deal(4);
    EXPECT_EQ(corners(parts[0], 0, 12), corners(strip, 0, 12));
    EXPECT_EQ(parts[0].Positions.size(), 6u) << "the first two quads' corners alone";
    // The later triangles take turns: the first of each quad to one part, the second to the other.
    for (std::size_t triangle = 4; triangle < 12; ++triangle) {
        // Each later part receives every second triangle. Triangle 7, for example, goes to part 2
        // as its second, so its indices start at (7 - 4) / 2 * 3 = 3.
        const std::size_t at = (triangle - 4) / 2 * 3;
        EXPECT_EQ(corners(parts[triangle % 2 + 1], at, at + 3), corners(strip, 3 * triangle, 3 * triangle + 3));
    }

    const std::array revisions{parts[0].Revision, parts[1].Revision, parts[2].Revision};
    deal(4);
    EXPECT_EQ(parts[0].Revision, revisions[0]) << "the same triangles are not sent again";
    // Triangles 4 and 5 move into part 0, which now has six triangles and so 18 indices, and its
    // revision must change.
    deal(6);
    EXPECT_NE(parts[0].Revision, revisions[0]);
    EXPECT_EQ(parts[0].Indices.size(), 18u);
}

TEST(ShallowsCoverTest, TheCoverReachesWhereverASampleMayBlendInAShallowTexelAndBeyondTheEdgeAsTheEdgeDoes) {
    Image map(64, 64, {255, 0, 0, 255});
    const ShallowsCover open(map);
    EXPECT_FALSE(open.Reaches(Vec2(-1), Vec2(2))) << "open sea all over";

    // A red of 255 is open sea and anything shallower is less. This texel lies in the last row, so
    // areas beyond that edge, such as 1.5 to 3, meet it when they are held to the edge.
    map.At(40, 63) = {200, 0, 0, 255};
    const ShallowsCover cover(map);
    const float texel = 1 / 64.0f;
    // Texel centres lie at halves, so a sample at 41.2, 62.9 blends columns 40 and 41 with rows 62
    // and 63 and takes in the shallow texel. The area from 0.7 starts at texel 44.8, past column
    // 40, and still counts: the cover may claim more than the texel itself.
    for (const auto& [low, high, reaches] :
         {std::tuple{Vec2(0), Vec2(0.5f), false},
          {Vec2(40.5f * texel, 63.5f * texel), Vec2(40.5f * texel, 63.5f * texel), true},
          // Bilinear samples blend in the texels beside their own.
          {Vec2(41.2f * texel, 62.9f * texel), Vec2(41.4f * texel, 62.9f * texel), true},
          {Vec2(0.7f, 1.5f), Vec2(0.8f, 3.0f), true},
          {Vec2(0.0f, 1.5f), Vec2(0.1f, 3.0f), false},
          {Vec2(0.0f, 0.1f), Vec2(0.1f, 0.2f), false}})
        EXPECT_EQ(cover.Reaches(low, high), reaches) << low.x << " " << low.y;
}

using Trees = GameTest;

TEST_F(Trees, ThePoolGoesToTreesInViewAndComesBack) {
    SceneObject& camera = Scene::Create("Camera");
    camera.Tag = "MainCamera";
    camera.Add<Camera>();
    std::vector<Vec3> places;
    places.reserve(1200);
    // The trees stand in one line ahead of the camera, from 40 to 3637.
    for (int i = 0; i < 1200; ++i) places.emplace_back(0, 0, 40 + i * 3);
    Scene::Create("Island", [&](SceneObject& island) { BuildWoods(island, places); });
    KTreeManager& manager = *Scene::FindOfType<KTreeManager>();

    game.Advance(1);
    EXPECT_EQ(manager.Object().ChildCount(), KTreeManagerSettings::TreesPoolSize);
    EXPECT_TRUE(manager.Trees[0].TreeGo->Get<Collider>()->Enabled());
    // A tree from the pool is not solid merely by being shown: the first has its collider on, the
    // third has it off.
    EXPECT_FALSE(manager.Trees[2].TreeGo->Get<Collider>()->Enabled());

    // The camera is now past the last tree and still looks ahead, so none is in view and the whole
    // pool must come back.
    camera.SetPosition({0, 0, 20000});
    game.Advance(1);
    EXPECT_EQ(manager.Object().ChildCount(), 0);
    EXPECT_EQ(manager.treesAvailables, KTreeManagerSettings::TreesPoolSize);
}

TEST_F(Trees, WoodsThatTheDetailLevelHidesKeepNoTrees) {
    const int distance = QualitySet::TreeDistance;
    auto& woods = Scene::Create("Woods").Add<KTreesU>();
    // The distance is read at planting: with 0 the tree is not kept, with 7500 it is, which leaves
    // a count of one. The old distance is put back afterwards because it is shared with other
    // tests.
    for (const int shown : {0, 7500}) {
        QualitySet::TreeDistance = shown;
        woods.Plant({.Position = {0, 0, 40}, .Heading = 0, .Scale = 1, .Tint = {}, .Kind = 0});
    }
    QualitySet::TreeDistance = distance;
    EXPECT_EQ(woods.treesCount(), 1);
}

} // namespace
} // namespace torvane
