#include "airports/KAirportDesignerBuilding.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace torvane {
namespace {

class BuildingKitTest : public GameTest {
protected:
    BuildingKitTest() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {}
};

/// How many of a mesh's triangles at its highest level face down, away from a camera above: a roof seen from the air.
int TopsFacingDown(const Mesh& mesh) {
    float highest = -INFINITY;
    for (const Vec3 position : mesh.Positions) highest = std::max(highest, position.y);
    int down = 0;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const Vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
                   c = mesh.Positions[mesh.Indices[i + 2]];
        if (std::min({a.y, b.y, c.y}) < highest - 0.01f) continue;
        if (Cross(b - a, c - a).y < 0) ++down;
    }
    return down;
}

// Every part of the kit, terminal storeys with their gates, towers and hangars, shows its top to the sky.
TEST_F(BuildingKitTest, EveryPartFacesItsTopUp) {
    Scene::Register("kit", [](SceneObject&) {});
    game.Enter("kit");
    std::vector<std::string> parts;
    for (const std::string_view type : KAirportDesignerBuilding::building_types)
        for (const std::string_view footprint : KAirportDesignerBuilding::Footprints)
            for (const std::string_view kind : {"gfloor", "floor", "cap", "roof"})
                parts.push_back(fmt::format("kworld/buildings/{}/{}_{}_1", type, kind, footprint));
    for (const std::string_view tower : KAirportDesignerOtherBuilding::towers)
        parts.push_back(fmt::format("kworld/buildings/{}/{}", KAirportDesignerOtherBuilding::TOWER_DIR, tower));
    for (const std::string_view hangar : KAirportDesignerOtherBuilding::hangars)
        parts.push_back(fmt::format("kworld/buildings/{}/{}", KAirportDesignerOtherBuilding::HANGAR_DIR, hangar));
    for (const std::string& part : parts) {
        const auto* renderer = Scene::Instantiate(part).Get<MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->Geometry) << part;
        EXPECT_EQ(TopsFacingDown(*renderer->Geometry), 0) << part;
    }
}

} // namespace
} // namespace torvane
