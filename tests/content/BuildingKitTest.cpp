#include "airports/KAirportDesignerBuilding.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace torvane {
namespace {

class BuildingKitTest : public GameTest {
protected:
    BuildingKitTest() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {
        Scene::Register("kit", [](SceneObject&) {});
        game.Enter("kit");
    }

    static const MeshRenderer& Part(std::string_view name) {
        const auto* renderer = Scene::Instantiate(name).Get<MeshRenderer>();
        if (!renderer || !renderer->Geometry || !renderer->Surface) throw std::runtime_error(std::string(name));
        return *renderer;
    }
};

/// The share of each triangle's picture that lets the night's light through (where its alpha is below 1), sampled
/// across the triangle: the brightest triangle's share, and the whole part's.
struct Glow {
    float Brightest = 0, Mean = 0;
};

Glow GlowOf(const MeshRenderer& part) {
    const Image& picture = part.Surface->MainTexture->Pixels();
    const Mesh& mesh = *part.Geometry;
    const auto openAt = [&](Vec2 uv) {
        const auto wrap = [](float t, int size) { return (int(std::floor(t * float(size))) % size + size) % size; };
        const Pixel& pixel = picture.Pixels[std::size_t(wrap(uv.y, picture.Height)) * picture.Width +
                                            std::size_t(wrap(uv.x, picture.Width))];
        return 1 - float(pixel.a) / 255;
    };
    constexpr int Steps = 12;
    Glow glow;
    int triangles = 0;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3, ++triangles) {
        const Vec2 a = mesh.Uvs[mesh.Indices[i]], b = mesh.Uvs[mesh.Indices[i + 1]], c = mesh.Uvs[mesh.Indices[i + 2]];
        float open = 0;
        int samples = 0;
        for (int s = 0; s < Steps; ++s)
            for (int t = 0; s + t < Steps; ++t, ++samples)
                open += openAt(a + (b - a) * ((float(s) + 0.3f) / Steps) + (c - a) * ((float(t) + 0.3f) / Steps));
        glow.Brightest = std::max(glow.Brightest, open / float(samples));
        glow.Mean += open / float(samples);
    }
    glow.Mean /= float(std::max(triangles, 1));
    return glow;
}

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

// At night the offices' windows light, some of them; a tower's cab is lit all round, and roofs and hangars stay dark.
TEST_F(BuildingKitTest, WindowsLightAtNight) {
    constexpr float PaneShare = 0.84f * 0.63f; // Of a window's repeat in the picture.
    for (const std::string_view type : KAirportDesignerBuilding::building_types) {
        EXPECT_GT(GlowOf(Part(fmt::format("kworld/buildings/{}/floor_ret_2", type))).Mean, 0.15f * PaneShare) << type;
        EXPECT_EQ(GlowOf(Part(fmt::format("kworld/buildings/{}/roof_ret_1", type))).Brightest, 0) << type;
    }
    for (const std::string_view tower : KAirportDesignerOtherBuilding::towers)
        EXPECT_GT(GlowOf(Part(fmt::format("kworld/buildings/{}/{}", KAirportDesignerOtherBuilding::TOWER_DIR, tower)))
                      .Brightest,
                  0.9f * PaneShare)
            << tower << "'s cab";
    for (const std::string_view hangar : KAirportDesignerOtherBuilding::hangars)
        EXPECT_EQ(GlowOf(Part(fmt::format("kworld/buildings/{}/{}", KAirportDesignerOtherBuilding::HANGAR_DIR, hangar)))
                      .Brightest,
                  0)
            << hangar;
}

} // namespace
} // namespace torvane
