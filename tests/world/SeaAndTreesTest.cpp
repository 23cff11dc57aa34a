#include "content/environment/Environment.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "support/GameTest.h"
#include "world/sea/KalvexWater.h"
#include "world/trees/KTreeManager.h"

namespace torvane {
namespace {

class Sea : public GameTest {
protected:
    Sea() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {}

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
    EXPECT_FALSE(Enter(LOW, "MainCamera").ReflectionTexture());
    EXPECT_FALSE(Enter(HIGH, "MapCamera").ReflectionTexture());
    KalvexWater& sea = Enter(HIGH, "CockpitCamera");
    EXPECT_TRUE(sea.ReflectionTexture());
    sea.SetEnabled(false);
    EXPECT_FALSE(sea.ReflectionTexture());
}

TEST_F(Sea, MirrorsNothingWhileItIsHidden) {
    KalvexWater& sea = Enter(QualitySet::QualityLevel::HIGH, "MainCamera");
    const auto mirrors = [&] {
        game.Tick(0.02f);
        game.Capture();
        return std::holds_alternative<std::shared_ptr<Texture>>(sea.mat.Values.at("Reflection"));
    };
    EXPECT_TRUE(mirrors());
    SceneObject& wall = Scene::Create("Wall");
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
    game.Advance(1);
    EXPECT_EQ(sea.offset4, before);
    sea.ReplayUpdate({}, 1);
    EXPECT_NE(sea.offset4, before);
}

TEST_F(Sea, TheShallowsArePaintedAgainOnlyOverOtherGround) {
    KalvexWater& sea = Enter(QualitySet::QualityLevel::LOW, "MainCamera");
    const auto heights = std::make_shared<HeightField>(3, Vec3(20000, 100, 20000));
    SceneObject& land = Scene::Create("Land");
    land.SetPosition({-10000, -50, -10000});
    Terrain* const terrain = &land.Add<Terrain>(heights);
    const auto paint = [&] {
        PaintShallows(sea, {&terrain, 1});
        return sea.Watermap;
    };

    const auto first = paint();
    EXPECT_EQ(paint(), first) << "the same ground is painted again";
    heights->At(1, 1) = 1;
    heights->Touch();
    const auto raised = paint();
    EXPECT_NE(raised, first) << "a raised ground keeps the old shallows";
    land.SetPosition({-9000, -50, -10000});
    EXPECT_NE(paint(), raised) << "a moved ground keeps the old shallows";
}

using Trees = GameTest;

TEST_F(Trees, ThePoolGoesToTreesInViewAndComesBack) {
    SceneObject& camera = Scene::Create("Camera");
    camera.Tag = "MainCamera";
    camera.Add<Camera>();
    std::vector<Vec3> places;
    places.reserve(1200);
    for (int i = 0; i < 1200; ++i) places.emplace_back(0, 0, 40 + i * 3);
    Scene::Create("Island", [&](SceneObject& island) { BuildWoods(island, places); });
    KTreeManager& manager = *Scene::FindOfType<KTreeManager>();

    game.Advance(1);
    EXPECT_EQ(manager.Object().ChildCount(), KTreeManagerSettings::TreesPoolSize);
    EXPECT_TRUE(manager.Trees[0].TreeGo->Get<Collider>()->Enabled());
    EXPECT_FALSE(manager.Trees[2].TreeGo->Get<Collider>()->Enabled());

    camera.SetPosition({0, 0, 20000});
    game.Advance(1);
    EXPECT_EQ(manager.Object().ChildCount(), 0);
    EXPECT_EQ(manager.treesAvailables, KTreeManagerSettings::TreesPoolSize);
}

} // namespace
} // namespace torvane
