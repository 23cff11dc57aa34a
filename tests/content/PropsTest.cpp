#include "content/scenery/Props.h"
#include "engine/platform/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/QualitySet.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

class PropsTest : public GameTest {
protected:
    PropsTest() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {}
};

TEST_F(PropsTest, ChimneysSmokeOnlyFromMediumDetailAndASignalAtAny) {
    for (const auto [preset, chimney] : {std::pair{"Details Low", 0}, {"Details Medium", 1}, {"Details Full", 1}}) {
        Settings::SetString("DetailLevel", preset);
        QualitySet::Init();
        Scene::Register("props", [](SceneObject& scene) {
            Props chimney, signal;
            chimney.Add("Chimney");
            chimney.Build(scene, "Chimney");
            signal.Add("DownedHelicopter");
            signal.Build(scene, "Signal");
        });
        game.Enter("props");
        game.Tick(0.02f);
        const auto plumes = [](std::string_view name) {
            return Scene::Find(name)->GetAllInChildren<ParticleSystem>(Search::IncludeInactive).size();
        };
        EXPECT_EQ(plumes("Chimney"), chimney) << preset;
        EXPECT_EQ(plumes("Signal"), 1) << preset << ": a mission points at it";
    }
}

} // namespace
} // namespace torvane
