#include "content/airports/AirportTemplates.h"

#include "airports/AirportHalos.h"
#include "content/airports/BuildingKit.h"
#include "content/airports/RunwayAtlas.h"
#include "content/airports/SimulatorLevels.h"
#include "content/environment/Lamps.h"
#include "engine/core/Noise.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/scene/Scene.h"
#include "navigation/lights/LightsGroup.h"
#include "world/KW_WorldManager.h"
#include "world/terrain/GroundTextures.h"

#include <fmt/format.h>

#include <map>

namespace torvane {
namespace {

const std::string Ground = "kworld/c_airports/";
const std::string Lights = "kworld/lights/";
constexpr float AtlasSize = 1024;
/// Where ground surfaces of one plane stand in front of one another: the runway over everything.
namespace DepthOrder {
constexpr int Base = 0, Apron = 1, Taxi = 2, Decal = 3, Runways = 4, RunwayMarks = 5;
} // namespace DepthOrder
constexpr float DecalReach = 4000;  ///< Metres beyond which the centre lines are not drawn.
constexpr float MarksReach = 16000; ///< And the runways' bands of paint, which show from a long final.
/// Metres within which the runways' far shade is clear, and so not drawn at all.
constexpr float ShadeFrom = 2000;

const std::shared_ptr<Texture>& AtlasTexture() {
    static const auto atlas = PaintTexture(int(AtlasSize), RunwayAtlasColor);
    return atlas;
}

/// Fine grain for paving seen close up.
const std::shared_ptr<Texture>& Paving() {
    static const auto texture = PaintTexture(256, [](Vec2 uv) {
        const float speckle = Noise::Hash(int(uv.x * 256), int(uv.y * 256), 17) - 0.5f;
        return Color::Grey(0.92f + 0.1f * Noise::Fractal(uv * 8.0f, 4, 29, 8) + 0.08f * speckle);
    });
    return texture;
}

std::shared_ptr<Material> Surface(int depthOrder) {
    auto material = Material::Lit();
    material->DepthOffset = depthOrder;
    return material;
}

/// With nothing to draw on, the material is never painted: the runway atlas alone takes a good part of a second.
void AddSurface(SceneObject& object, const std::function<std::shared_ptr<Material>()>& material) {
    object.Add<MeshRenderer>(std::make_shared<Mesh>(), Graphics::IsAvailable() ? material() : nullptr);
}

std::shared_ptr<Material> RunwayMaterial() {
    auto material = Surface(DepthOrder::Runways);
    material->Set("Footprint", 1.0f); // The marks keep their width across the runway from a long final.
    material->MainTexture = AtlasTexture();
    return material;
}

/// The runway's paint once more, over its picture: near by it falls on its own, and from a long final each stripe
/// keeps a pixel's size and most of its brightness, so that the touch-down zone shows as bands; a row of bars shows
/// as one block, so that the aiming marks stand out from the rows.
std::shared_ptr<Material> RunwayMarksMaterial() {
    constexpr float Hold = 0.7f; // The least of its brightness that a mark keeps however small it grows.
    auto material = Surface(DepthOrder::RunwayMarks);
    material->Set("Stripes", 1.0f);
    material->Set("StripeHold", Hold);
    material->Set("StripeGroups", 1.0f);
    material->Blending = Blend::Alpha;
    material->DepthWrite = false;
    material->Queue = RenderQueue::Decal;
    return material;
}

/// The mean colour of the land that a texture set paints, as the terrain shows it from afar.
Color LandColor(int textureSet) {
    constexpr int Stride = 7; // Pixels between samples each way: a few thousand of them are plenty for a mean.
    const Image picture = Image::Load(GroundTextures::AssetOf(GroundKind::Ground, textureSet));
    Vec3 sum(0);
    int samples = 0;
    for (int y = 0; y < picture.Height; y += Stride)
        for (int x = 0; x < picture.Width; x += Stride, ++samples) {
            const Color c = picture.Pixels[std::size_t(y) * picture.Width + x].ToColor();
            sum += Vec3(c.r, c.g, c.b);
        }
    // The terrain warms and brightens its layers a little where it lights them, as measured from a final.
    constexpr Color AsTheTerrainShows(1.07f, 1.03f, 0.96f);
    const Vec3 mean = sum / float(std::max(samples, 1));
    return Color(mean.x, mean.y, mean.z, 1) * AsTheTerrainShows;
}

/// Mown grass in broad stripes, with patches of wear, in the colour of the land around the field, so that from a final
/// the field sits in its land rather than on it.
std::shared_ptr<Texture> Grass(Color land) {
    return PaintTexture(256, [land](Vec2 uv) {
        const float patch = Noise::Fractal(uv * 6.0f, 4, 41, 6),
                    blade = Noise::Hash(int(uv.x * 256), int(uv.y * 256), 43);
        const float stripe = std::fmod(uv.x * 8, 1.0f) < 0.5f ? 1.0f : 0.95f;
        const Color grass = land * stripe * (0.94f + 0.2f * patch + 0.06f * (blade - 0.5f));
        return Lerp(grass, land * Color::Grey(1.12f), Clamp01(patch - 0.25f) * 0.6f);
    });
}

/// The set of the land's textures that is painted now.
int LandNow() {
    return KW_WorldManager::instance ? KW_WorldManager::instance->CurrentTextureSet() : -1;
}

/// The field's grass for the land that is painted now, made once for each set of the land's textures.
std::shared_ptr<Material> FieldMaterial(const std::function<void(Material&)>& finish) {
    static std::map<int, std::shared_ptr<Texture>> grass;
    const int set = LandNow();
    auto& texture = grass[set];
    if (!texture) texture = Grass(LandColor(set));
    auto material = Surface(DepthOrder::Base);
    material->MainTexture = texture;
    material->TextureScale = Vec2(7000 / 160.0f);
    finish(*material);
    return material;
}

/// Materials that `FieldMaterial` finishes, one for each set of the land's textures.
std::function<std::shared_ptr<Material>()> ForEachLand(std::function<void(Material&)> finish) {
    auto made = std::make_shared<std::map<int, std::shared_ptr<Material>>>();
    return [finish = std::move(finish), made] {
        auto& material = (*made)[LandNow()];
        if (!material) material = FieldMaterial(finish);
        return material;
    };
}

/// Aprons and taxiways: the shader reads the vertex colour's red as apron or taxiway and its green as the shade.
std::shared_ptr<Material> PavingMaterial(int depthOrder) {
    auto material = Surface(depthOrder);
    material->Shader = "AirportGround";
    material->MainTexture = Paving();
    material->TextureScale = Vec2(5000 / 25.0f);
    material->Set("ApronColor", Color::Hex(0x8F8E8A));
    material->Set("TaxiColor", Color::Hex(0x505255));
    // The floodlights' sodium light on the aprons at night.
    material->Set("ApronGlow", Color::Hex(0xFFC07A) * 0.17f);
    return material;
}

std::shared_ptr<Material> DecalMaterial() {
    auto material = Surface(DepthOrder::Decal);
    material->MainTexture = PaintTexture(64, [](Vec2 uv) {
        const bool line = std::abs(uv.x - 0.5f) < 0.1f;
        return line ? Color::Hex(0xE2B632) : Color(0, 0, 0, 0);
    });
    material->Blending = Blend::Alpha;
    material->DepthWrite = false;
    material->Queue = RenderQueue::Decal;
    return material;
}

/// The skirt hangs from the base's rim into the ground, where it shows only as far as the land falls away from the
/// levelled field: the same grass, a shade darker, carries the field down to the land rather than edging it in a
/// dark line.
void FinishSkirt(Material& material) {
    material.Tint = Color::Grey(0.9f);
    material.TextureScale = Vec2(2 / 80.0f, 32 / 80.0f); // Its coordinate counts 2 m along the rim and 32 m down.
    material.Culling = Cull::None;
}

/// The band round the field, whose vertices' alpha fades its grass into the land.
void FinishRim(Material& material) {
    material.Blending = Blend::Alpha;
    material.DepthWrite = false;
    material.Queue = RenderQueue::Decal;
    material.Culling = Cull::None;
}

void RegisterSurface(std::string_view name, const std::function<std::shared_ptr<Material>()>& material,
                     float reach = INFINITY) {
    Scene::RegisterTemplate(Ground + std::string(name),
                            [name = std::string(name), material, reach](SceneObject& object) {
                                object.Name = name;
                                AddSurface(object, material);
                                object.Get<MeshRenderer>()->MaxDistance = reach;
                            });
}

void RegisterGround() {
    static const auto runway = [] {
        static auto shared = RunwayMaterial();
        return shared;
    };
    RegisterSurface("Runways", runway);
    static const auto marks = [] {
        static auto shared = RunwayMarksMaterial();
        return shared;
    };
    RegisterSurface("RunwayMarks", marks, MarksReach);
    // Under the marks, in their paint's own way of fading in far off.
    Scene::RegisterTemplate(Ground + "RunwayShade", [](SceneObject& object) {
        object.Name = "RunwayShade";
        AddSurface(object, marks);
        auto& renderer = *object.Get<MeshRenderer>();
        renderer.MaxDistance = MarksReach;
        renderer.MinDistance = ShadeFrom;
        renderer.Order = -1;
    });
    const auto field = ForEachLand([](Material&) {});
    RegisterSurface("airbase", field);
    RegisterSurface("extrudebase", field);
    RegisterSurface("Rim", ForEachLand(FinishRim));
    RegisterSurface("Apron", [] {
        static auto shared = PavingMaterial(DepthOrder::Apron);
        return shared;
    });
    RegisterSurface("Taxi", [] {
        static auto shared = PavingMaterial(DepthOrder::Taxi);
        return shared;
    });
    RegisterSurface(
        "Decal_Taxi",
        [] {
            static auto shared = DecalMaterial();
            return shared;
        },
        DecalReach);
    RegisterSurface("Extrusion", ForEachLand(FinishSkirt));
    RegisterSurface("Ground_Asphalt", runway);
    Scene::RegisterTemplate(Ground + "Root", [](SceneObject&) {});
}

// The lights at the ends of a runway: green to an aircraft that lands over them, red to one that rolls towards them.

/// The lamps shine at night, and the direction chooses which of them show.
void AddEndLamps(SceneObject& group, float width, Color color) {
    group.Add<LightsGroup>(0);
    Halo& halo = group.Add<Halo>();
    halo.SetLeastRadius(RunwayLampRadius);
    for (float x = -width / 2; x <= width / 2 + 0.01f; x += 3) halo.AddLamp({x, 0.5f, 0}, color, 2, {3, 0, 0});
}

void RegisterEndLights(int width) {
    Scene::RegisterTemplate(fmt::format("{}HaloDirectional_{}", Lights, width), [width](SceneObject& object) {
        if (!Graphics::IsAvailable()) return;
        SceneObject& ahead = object.AddChild("Red");
        SceneObject& behind = object.AddChild("Green");
        AddEndLamps(ahead, float(width), LampColors::Red);
        AddEndLamps(behind, float(width), LampColors::Green);
        auto& directional = object.Add<DirectionalHalo>();
        directional.forwardGroup = &ahead;
        directional.backwardGroup = &behind;
    });
}

/// Approach lights that lead 900 m out from the threshold, with a crossbar at 300 m and a flash that runs in.
void RegisterApproachLights() {
    Scene::RegisterTemplate(Lights + "ALSFII_45", [](SceneObject& object) {
        if (!Graphics::IsAvailable()) return;
        constexpr float Reach = 900, Spacing = 30, Height = 1;
        SceneObject& lamps = object.AddChild("Lamps");
        lamps.Add<LightsGroup>(0);
        Halo& bars = lamps.AddChild("Bars").Add<Halo>();
        bars.SetLeastRadius(RunwayLampRadius);
        // By day a pilot who lands towards -z sees the middle of each bar, the crossbar's ends and none of the red
        // side rows.
        Halo& byDay = AddDayLamps(object, "DayLamps", true);
        byDay.SetLeastRadius(RunwayLampRadius);
        std::vector<LampBar> frames;
        for (float z = Spacing; z <= Reach; z += Spacing) {
            const float half = z == 300 ? 15 : 2.5f;
            frames.push_back({{0, Height, z}, half});
            for (float x = -half; x <= half + 0.01f; x += 2.5f)
                bars.AddLamp({x, Height, z}, LampColors::White, 2.2f, {2.5f, 0, 0});
            for (const float x : {-half, 0.0f, half})
                if (x == 0 || z == 300) byDay.AddLamp({x, Height, z}, LampColors::White, 2.2f, {0, 0, Spacing});
        }
        for (float z = Spacing; z <= 270; z += Spacing)
            for (const float side : {-1.0f, 1.0f}) {
                frames.push_back({{side * 7, Height, z}, 2});
                for (float x = 5; x <= 9; x += 2) bars.AddLamp({side * x, Height, z}, LampColors::Red, 1.8f, {2, 0, 0});
            }
        AddLampFrames(object, frames);

        SceneObject& flash = object.AddChild("Flasher").AddChild("Flash");
        flash.Add<LightsGroup>(0);
        flash.Add<Halo>(LampColors::White, 7);
        auto& flasher = flash.Parent()->Add<FlashingHalo>();
        flasher.from = {0, 1.5f, Reach};
        flasher.to = {0, 1.5f, 300};
        flasher.numberOfStep = 21;
        flasher.updateEvery = 0.05f;
        flasher.RenderTarget = &flash;
    });
}

} // namespace

void RegisterAirportTemplates() {
    RegisterGround();
    for (const int width : {18, 22, 30, 45, 60}) RegisterEndLights(width);
    RegisterApproachLights();
    RegisterBuildingKit();
    RegisterSimulatorLevels();
}

} // namespace torvane
