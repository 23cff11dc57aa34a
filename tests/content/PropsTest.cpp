#include "content/scenery/Props.h"
#include "content/scenery/Carriers.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/quality/QualitySet.h"
#include "sortie/Sortie.h"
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

TEST_F(PropsTest, ParkedAircraftAreMattWhereTheProfileAsksForPlainMaterials) {
    for (const auto [preset, gloss] :
         {std::pair{"Details Low", 0.0f}, {"Details Medium", 0.3f}, {"Details Full", 0.3f}}) {
        Settings::SetString("DetailLevel", preset);
        QualitySet::Init();
        Scene::Register("deck", [](SceneObject& scene) { BuildCarrierModel(scene, "Carrier"); });
        game.Enter("deck");
        game.Tick(0.02f);
        const SceneObject* parked = Scene::Find("Aircrafts");
        ASSERT_TRUE(parked) << preset;
        const Material& paint = *parked->Get<MeshRenderer>()->Surface;
        EXPECT_FLOAT_EQ(std::get<float>(paint.Values.at("Gloss")), gloss) << preset;
    }
}

TEST_F(PropsTest, TheCarriersParkedAircraftShowFromMediumDetail) {
    for (const auto [preset, shown] : {std::pair{"Details Low", false}, {"Details Medium", true}}) {
        Settings::SetString("DetailLevel", preset);
        QualitySet::Init();
        const Sortie flight(game, SortiePlan{.Entry = "0101"});
        const SceneObject* parked = Scene::Find("Carrier/CAR")->FindDescendant("Aircrafts", Search::IncludeInactive);
        ASSERT_TRUE(parked) << preset;
        EXPECT_EQ(parked->ActiveSelf(), shown) << preset;
        // Their blocks go with them: a hidden aircraft must not be hit.
        ASSERT_TRUE(parked->Get<Collider>()) << preset;
        EXPECT_EQ(parked->IsActive(), shown) << preset;
    }
}

} // namespace
} // namespace torvane
