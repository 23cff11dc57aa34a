#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/terrain/GroundTextures.h"

#include <fmt/format.h>

namespace torvane {
namespace {

class AirfieldGrassTest : public GameTest {
protected:
    AirfieldGrassTest() : GameTest({.Output = RuntimeOptions::Display::Offscreen, .Width = 64, .Height = 64}) {
        Scene::Register("field", [](SceneObject&) {});
        game.Enter("field");
    }
};

Vec3 MeanOf(const Image& picture) {
    Vec3 sum(0);
    for (const Pixel& pixel : picture.Pixels) sum += Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
    return sum / float(picture.Pixels.size());
}

// The levelled field, the skirt that carries it down and the band that fades it out are all grass of the land's own
// colour, each finished as its own: only the band is see-through, and only the field hides its underside.
TEST_F(AirfieldGrassTest, TakesTheColourOfTheLandAroundIt) {
    const Vec3 land = MeanOf(Image::Load(GroundTextures::AssetOf(GroundKind::Ground, -1)));
    for (const std::string_view surface : {"airbase", "Extrusion", "Rim"}) {
        const auto* renderer = Scene::Instantiate(fmt::format("kworld/c_airports/{}", surface)).Get<MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->Surface && renderer->Surface->MainTexture) << surface;
        const Vec3 grass = MeanOf(renderer->Surface->MainTexture->Pixels());
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(grass[channel], land[channel], 0.06f) << surface << ", channel " << channel;
        EXPECT_EQ(renderer->Surface->Blending == Blend::Alpha, surface == "Rim") << surface;
        EXPECT_EQ(renderer->Surface->Culling == Cull::None, surface != "airbase") << surface << " seen from below";
    }
}

} // namespace
} // namespace torvane
