#include "aircraft/effects/AircraftLamp.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

constexpr float FlashSeconds = 0.12f;
constexpr float DaylightScale = 0.35f;
/// The least radius for each metre of distance.
constexpr float LeastSpread = 0.004f;

/// A disc of radius 1 whose light falls steeply from the middle.
Mesh Halo() {
    constexpr int Sides = 10;
    constexpr Vec2 RadiusAndAlpha[] = {{0, 1}, {0.14f, 0.95f}, {0.36f, 0.22f}, {1, 0}};
    Mesh halo;
    for (Vec2 ring : RadiusAndAlpha)
        for (int i = 0; i < Sides; ++i)
            halo.AddVertex(Vec3(CosDeg(360.0f * i / Sides), SinDeg(360.0f * i / Sides), 0) * ring.x, -AxisZ, {},
                           Color::Grey(1, ring.y));
    for (std::uint32_t i = 0; i + Sides < halo.Positions.size(); ++i) {
        const std::uint32_t next = i / Sides * Sides + (i + 1) % Sides;
        halo.AddQuad(i, next, next + Sides, i + Sides);
    }
    return halo;
}

} // namespace

AircraftLamp::AircraftLamp(const Kind& kind) : kind(kind) {
    static const auto halo = std::make_shared<Mesh>(Halo());
    Geometry = halo;
    Surface = Material::Translucent("UnlitFog", Blend::Additive, kind.Colour);
}

void AircraftLamp::Submit(DrawList& list) {
    if (kind.FlashPeriod > 0 && Repeat(Time::Now(), kind.FlashPeriod) > FlashSeconds) return;

    const Transform::DrawnPose eye = list.Viewer().Object().Drawn();
    const glm::dvec3 place = Object().Drawn().Position;
    const Vec3 toEye(eye.Position - place);
    const float night = Lighting::Current().Night;
    const float radius = std::max(kind.Radius * Lerp(DaylightScale, 1, night), Length(toEye) * LeastSpread * night);
    // Drawn a little nearer than it is, so that the skin around it does not cut the halo.
    list.Add(*Geometry, *Surface,
             {place + glm::dvec3(Normalized(toEye) * 0.25f), eye.Rotation, glm::mat3_cast(eye.Rotation) * radius});
}

} // namespace torvane
