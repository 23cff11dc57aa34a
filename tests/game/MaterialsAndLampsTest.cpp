/*
 * Builds small scenes in code, ticks the engine and reads the result back from the objects. One
 * test follows a texture scale through changes of screen height and camera size, the other a lamp
 * that copies the colour and intensity of a second one. Both wire their references inside the
 * callback given to Scene::Create, so these are set before the first tick.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/quality/MaterialTilingAutoScale.h"
#include "navigation/lights/AereoLight.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using MaterialsAndLamps = EngineTest;

TEST_F(MaterialsAndLamps, ATiledPatternRepeatsWithTheScreensHeightAndTheCamerasZoom) {
    auto& camera = Scene::Create("Eye").Add<Camera>();
    camera.Orthographic = true;
    const auto shared = Material::Unlit();
    MeshRenderer* pattern = nullptr;
    MaterialTilingAutoScale* tiling = nullptr;
    Scene::Create("Pattern", [&](SceneObject& object) {
        pattern = &object.Add<MeshRenderer>(Shapes::Quad({1, 1}), shared);
        tiling = &object.Add<MaterialTilingAutoScale>();
        tiling->RefCamera = &camera;
        tiling->ScaleY = 2;
    });
    struct Case {
        int ScreenHeight;
        float Size, Repeats;
    };
    // The repeats fit height / (8 * size): 1080 / 40 gives 27, half the size doubles that to 54,
    // and 100 / 40 = 2.5 ends as a whole 2.
    for (const auto [height, size, repeats] : {Case{1080, 5, 27}, {1080, 2.5f, 54}, {720, 5, 18}, {100, 5, 2}}) {
        Screen::SetSize(height * 16 / 9, height);
        camera.OrthographicSize = size;
        runtime.Tick(Time::Step);
        // ScaleY is 2, so the vertical repeats are twice the horizontal ones.
        EXPECT_EQ(pattern->Surface->TextureScale, Vec2(repeats, 2 * repeats)) << height << " pixels, size " << size;
    }
    // The scale is written to a material of the pattern's own, or other users of the shared one
    // would be retiled too.
    EXPECT_NE(pattern->Surface, shared);
    EXPECT_EQ(shared->TextureScale, Vec2(1)) << "the material that others may share keeps its tiling";
}

TEST_F(MaterialsAndLamps, ALampTakesTheColourAndTheIntensityOfItsReferenceOnItsPeriod) {
    Halo& reference = Scene::Create("Reference").Add<Halo>(Color::Hex(0xFF3020), 1);
    Halo* lamp = nullptr;
    Scene::Create("Lamp", [&](SceneObject& object) {
        lamp = &object.Add<Halo>(Color::Hex(0x30FF70), 1);
        object.Add<AereoLight>().referenceLight = &reference;
    });
    runtime.Tick(Time::Step);
    EXPECT_EQ(lamp->Tint, reference.Tint) << "at once";

    reference.Tint = Color::Hex(0x4070FF);
    reference.Intensity = 0.4f;
    // The first tick has already copied the old values, so the change waits for the next period,
    // which ends between 0.1 s and 0.25 s later.
    runtime.Advance(0.1f);
    EXPECT_NE(lamp->Tint, reference.Tint) << "not before its period";
    runtime.Advance(0.15f);
    EXPECT_EQ(lamp->Tint, reference.Tint);
    EXPECT_EQ(lamp->Intensity, 0.4f);
}

} // namespace
} // namespace torvane
