/*
 * Builds props and a carrier in an offscreen game and checks what ends up in the scene: smoke,
 * paint, visibility and the texture coordinates of glass. Scenes are registered as builders and
 * then entered, so a detail level must be chosen and QualitySet initialised before that. The tests
 * of detail run this cycle for several presets within one game and name the preset on failure. The
 * glass tests share one tapered block and read the vertices of its mesh.
 */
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

#include <fmt/format.h>

namespace torvane {
namespace {

class PropsTest : public GameTest {
protected:
    PropsTest() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {}

    /// The windows of one glazed block, 10 m wide and 4 m deep at its foot and leaning out by a tenth to its top.
    const Mesh& GlazedBlock(std::string_view panes) {
        // The builder keeps its own copy of the text, so it does not depend on the caller's
        // characters when it runs.
        Scene::Register("glass", [panes = std::string(panes)](SceneObject& scene) {
            Props glass;
            // The argument is pasted inside the block's braces, so it must be empty or begin with
            // a comma, as ", panes: 1.4" does.
            glass.Add(
                Data::Parse(fmt::format("[{{block: [10, 2, 4], taper: [1.1, 1.1], glass: true{}}}]", panes), "glass"));
            glass.Build(scene, "Glass");
        });
        game.Enter("glass");
        return *Scene::Find("Glass")->Get<MeshRenderer>()->Geometry;
    }
};

TEST_F(PropsTest, ChimneysSmokeOnlyFromMediumDetailAndASignalAtAny) {
    for (const auto [preset, chimney] : {std::pair{"Details Low", 0}, {"Details Medium", 1}, {"Details Full", 1}}) {
        // The level goes in before Init, and both before the scene is entered, so that the props
        // are built under this preset.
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
            // Inactive systems count too, so a zero means that the chimney has no plume at all,
            // not one that is merely switched off.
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
        // Both lookups throw if the material has no float named Gloss, so the plain material must
        // carry the value too, as 0.
        const Material& paint = *parked->Get<MeshRenderer>()->Surface;
        EXPECT_FLOAT_EQ(std::get<float>(paint.Values.at("Gloss")), gloss) << preset;
    }
}

TEST_F(PropsTest, TheCarriersParkedAircraftShowFromMediumDetail) {
    for (const auto [preset, shown] : {std::pair{"Details Low", false}, {"Details Medium", true}}) {
        Settings::SetString("DetailLevel", preset);
        QualitySet::Init();
        const Sortie flight(game, SortiePlan{.Entry = "0101"});
        // The search includes inactive objects because at low detail the aircraft are expected to
        // exist but be switched off; a plain search could not tell hidden from absent.
        const SceneObject* parked = Scene::Find("Carrier/CAR")->FindDescendant("Aircrafts", Search::IncludeInactive);
        ASSERT_TRUE(parked) << preset;
        EXPECT_EQ(parked->ActiveSelf(), shown) << preset;
        // Their blocks go with them: a hidden aircraft must not be hit.
        ASSERT_TRUE(parked->Get<Collider>()) << preset;
        EXPECT_EQ(parked->IsActive(), shown) << preset;
    }
}

TEST_F(PropsTest, PanesStandUprightAndAWholeNumberOfThemFillsEachFace) {
    // At 1.4 m a pane the front asks for 10.5 / 1.4 = 7.5 panes and gets 8; the side asks for 4.2
    // / 1.4 = 3 and gets just that.
    const Mesh& windows = GlazedBlock(", panes: 1.4");
    // Across the front, 10.5 m half way up: eight panes. Along the side, 4.2 m: three.
    for (const auto [axis, panes] : {std::pair{0, 8.0f}, {2, 3.0f}}) {
        float lowest = 1e9f, highest = -1e9f;
        std::optional<float> slope;
        for (std::size_t i = 0; i < windows.Positions.size(); ++i) {
            const Vec3 at = windows.Positions[i], normal = windows.Normals[i];
            // Leaves out the top and bottom, then keeps the faces that run along the axis: those
            // whose normal is mostly z for axis 0, mostly x for axis 2.
            if (std::abs(normal.y) > 0.8f || (std::abs(normal.x) > std::abs(normal.z)) != (axis == 2)) continue;
            const float u = windows.Uvs[i].x;
            lowest = std::min(lowest, u);
            highest = std::max(highest, u);
            // Upright: the same u at the same place across, at the foot and at the top alike.
            const float perMetre = (u - panes / 2) / at[axis];
            // The first vertex kept sets the scale for the rest. On the front that is 8 / 10.5,
            // about 0.76 panes a metre, whether the vertex is at the 10 m foot or the 11 m top.
            if (!slope) slope = perMetre;
            EXPECT_NEAR(perMetre, *slope, 1e-4f) << "axis " << axis << " at " << at.x << ", " << at.y << ", " << at.z;
        }
        // Without a slope no vertex passed the filter, and lowest and highest would still hold
        // their starting values.
        ASSERT_TRUE(slope) << "axis " << axis;
        EXPECT_NEAR((lowest + highest) / 2, panes / 2, 1e-4f) << "axis " << axis;
        // The tapered top reaches a little past the corner frames, the foot stops as far short of them.
        EXPECT_NEAR(highest - lowest, panes * 1.1f / 1.05f, 1e-3f) << "axis " << axis;
    }
}

TEST_F(PropsTest, GlassWithoutPanesKeepsToOnePane) {
    for (const Vec2 uv : GlazedBlock("").Uvs) EXPECT_EQ(uv, Vec2(0.5f));
}

} // namespace
} // namespace torvane
