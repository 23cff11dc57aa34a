#include "content/environment/Environment.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/sky/Sky.h"

namespace torvane {
namespace {

/// The sky over the sea, seen past the horizon by an eye that looks down.
class SkyOverTheSea : public GameTest {
protected:
    static constexpr int Size = 96;

    SkyOverTheSea() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = Size, .Height = Size}) {
        Scene::Register("sea", [this](SceneObject& scene) {
            BuildSky(scene);
            BuildSea(scene);
            eye = &scene.AddChild("MainCamera");
            eye->SetEulerAngles({25, 0, 0});
            eye->Add<Camera>();
        });
        game.Enter("sea");
        game.Tick(0.02f);
    }

    void MoveTo(float height) {
        eye->SetPosition(AxisY * height);
        game.Tick(0.02f);
    }

    Handle<SceneObject> eye;
};

TEST_F(SkyOverTheSea, TheSeaHidesTheSkyBelowItsRimFromAnyHeight) {
    ASSERT_TRUE(Sky::Instance && Sky::Instance->Floor);
    const Handle<Renderer> sea = Sky::Instance->Floor;
    // Low, the sea's rim lies within the part of the dome that is always drawn; from higher up, the sky below the
    // horizon shows past the rim, and must be drawn too.
    for (const float height : {20.0f, 9000.0f, 14000.0f, 40000.0f}) {
        MoveTo(height);
        Sky::Instance->Floor = nullptr;
        const Image whole = game.Capture();
        Sky::Instance->Floor = sea;
        EXPECT_TRUE(whole.Pixels == game.Capture().Pixels) << "from " << height << " m";
    }
}

} // namespace
} // namespace torvane
