#include "world/sky/SkyPainter.h"

#include "engine/core/Noise.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Time.h"
#include "world/sky/CloudPictures.h"
#include "world/sky/RingMesh.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

/// The length over which the cloud layer's pattern repeats, in metres, and its drift in m/s.
constexpr double CloudPeriod = 24000;
constexpr glm::dvec2 CloudDrift{9, 4};
constexpr int StarCount = 2200;

/// The rings of the dome, close together where the colour changes fastest. The underside begins at the first below
/// the horizon.
constexpr float Elevations[] = {90, 80, 70, 61, 53,   46,   39, 33,  27,  22,  18, 14,
                                11, 8,  6,  4,  2.5f, 1.2f, 0,  -10, -25, -55, -90};
constexpr std::size_t UndersideRing = std::size(Elevations) - 4;
constexpr int DomeSides = 48;

Mesh MakeDome(std::size_t firstRing, std::size_t endRing) {
    std::vector<Vec2> profile;
    for (std::size_t ring = firstRing; ring < endRing; ++ring)
        profile.emplace_back(CosDeg(Elevations[ring]), SinDeg(Elevations[ring]));
    return RingMesh(profile, DomeSides);
}

/// Whether a floor hides all of the dome's underside from the eye: its rim, where the floor ends, lies above it.
bool FloorHidesUnderside(const Sky& sky, const Viewpoint& view, const Camera& camera) {
    if (!sky.Floor || !sky.Floor->IsRunning() || camera.Orthographic ||
        !(camera.Layers & MaskOf(sky.Floor->Object().Layer)))
        return false;
    const double height = view.Eye.y - sky.Floor->Object().Drawn().Position.y;
    return height > 0 && height < sky.FloorReach * std::tan(-Elevations[UndersideRing] * DegToRad);
}

Mesh MakeStars() {
    Mesh mesh;
    for (int star = 0; star < StarCount; ++star) {
        const float height = Noise::Hash(star, 0) * 2 - 1, around = Noise::Hash(star, 1) * 360;
        const float radius = std::sqrt(1 - height * height);
        const Color color = Lerp(Color::Hex(0xB8CCFF), Color::Hex(0xFFE8C8), Noise::Hash(star, 2));
        const float brightness = 0.22f + 0.78f * std::pow(Noise::Hash(star, 3), 5.0f);
        const auto first = std::uint32_t(mesh.Positions.size());
        for (const Vec2& corner : {Vec2(-1.7f, -1), Vec2(0, 2), Vec2(1.7f, -1)})
            mesh.AddVertex({radius * CosDeg(around), height, radius * SinDeg(around)}, AxisY, corner,
                           color.WithAlpha(brightness));
        mesh.AddTriangle(first, first + 1, first + 2);
    }
    return mesh;
}

Material Backdrop(std::string_view shader, Blend blending) {
    Material material = *Material::Translucent(shader, blending);
    material.Queue = RenderQueue::Sky;
    material.BoundsMargin = INFINITY;
    material.Set("CloudPicture", CloudLayerPicture());
    return material;
}

Vec2 CloudOffset(const Viewpoint& view) {
    const glm::dvec3 overEarth = view.Eye - Graphics::WorldShift();
    return glm::fract((glm::dvec2(overEarth.x, overEarth.z) - CloudDrift * Time::Precise()) / CloudPeriod);
}

} // namespace

SkyPainter::SkyPainter()
    : dome(MakeDome(0, UndersideRing + 1)), underside(MakeDome(UndersideRing, std::size(Elevations))),
      stars(MakeStars()), disc(Shapes::Quad(Vec2(2))), deck(HorizonDisc(40, 1.6f)), air(Backdrop("Sky", Blend::Opaque)),
      starlight(Backdrop("Stars", Blend::Additive)), sun(Backdrop("Sun", Blend::Additive)),
      moon(Backdrop("Moon", Blend::Additive)), deckTop(Backdrop("CloudDeck", Blend::Alpha)) {
    deckTop.Queue = RenderQueue::Transparent - 1;
}

void SkyPainter::Paint(DrawList& list, const Sky& sky, const Heavens& heavens, const SkyColors& colors) {
    const Viewpoint& view = list.View();
    // The picture's heights are spread evenly, so that the threshold sets the share of the sky that is covered.
    const float threshold = 1.02f - 0.7f * sky.CloudDensity - 0.75f * std::pow(sky.CloudDensity, 5.0f);
    const Vec4 layer(CloudOffset(view), threshold, 2.2f + 1.1f * sky.CloudSharpness);
    for (Material* material : {&air, &starlight, &sun, &moon, &deckTop}) {
        material->Set("CloudLayer", layer);
        material->Set("FineClouds", float(sky.FineClouds));
    }
    air.Set("Clouds", float(sky.CloudDensity > 0.01f));
    // The dome then reads its picture once a pixel rather than twice.
    if (sky.CloudDetailHidden()) air.Set("FineClouds", 0.0f);
    air.Set("CloudLight", colors.Cloud);
    air.Set("CloudShade", colors.Shade);
    air.Set("Fogginess", sky.Fogginess);
    list.Add(dome, air, {view.Eye});
    // Drawn after the world, it would cost the rasteriser every block of it that the world has covered.
    if (!FloorHidesUnderside(sky, view, list.Viewer())) list.Add(underside, air, {view.Eye});

    const auto shine = [&](const Mesh& mesh, Material& material, Color color, float strength, Quat turn) {
        material.Tint = color.WithAlpha(strength * (1 - SmoothStep(0.3f, 1, sky.Fogginess)));
        if (material.Tint.a > 0) list.Add(mesh, material, {view.Eye, turn, glm::mat3_cast(turn)}, 1);
    };
    const float darkness = InverseLerp(-0.05f, -0.22f, heavens.Sun.y);
    shine(stars, starlight, {}, darkness, heavens.Stars);
    shine(disc, sun, Lerp(Color::Hex(0xFF7A30), Color::Hex(0xFFF0D0), heavens.Sun.y * 4), 1, LookRotation(heavens.Sun));
    moon.Set("Sunward", Inverse(LookRotation(heavens.Moon)) * heavens.Sun);
    shine(disc, moon, Color::Hex(0xF0F2FF), Lerp(0.3f, 1, darkness), LookRotation(heavens.Moon));
    PaintDeck(list, sky, colors);
}

void SkyPainter::PaintDeck(DrawList& list, const Sky& sky, const SkyColors& colors) {
    const glm::dvec3 eye = list.View().Eye;
    const float opacity = sky.DeckCover * InverseLerp(20, 150, float(eye.y) - sky.DeckHeight);
    if (opacity < 0.01f) return;
    deckTop.Tint = colors.Cloud.WithAlpha(opacity);
    deckTop.Set("CloudShade", colors.Shade);
    deckTop.Set("CloudPeriod", float(CloudPeriod));
    list.Add(deck, deckTop, {{eye.x, sky.DeckHeight, eye.z}});
}

} // namespace torvane
