/*
 * Furnishes a crater with a glowing lake, a halo, a column of smoke, a rumble and an eruption. The
 * smoke and the rumble belong to the crater itself and go on between eruptions, while the two
 * bursts hang under a child of their own with `ExplosionRandomTime`. `radius` sizes the lake and
 * the halo alone; the particle styles have fixed sizes, so a much larger or smaller crater needs
 * them changed by hand.
 */
#include "content/scenery/Volcano.h"

#include "aircraft/triggers/ExplosionRandomTime.h"
#include "content/scenery/Markings.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Halo.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

namespace {

constexpr Color Lava = Color::Hex(0xFF5A14), Ash = Color::Hex(0x4A4441);

// At 0.9 puffs a second that live up to 52 seconds, about 47 are alive at once, within the limit
// of 60. Raise the limit along with the rate or the lifetime, or the column will thin out.
const ParticleStyle Column{.Rate = 0.9f,
                           .MaxParticles = 60,
                           .Box = {120, 120, 0},
                           .ConeAngle = 9,
                           .Speed = {34, 46},
                           .Acceleration = {-0.7f, 0, 0.25f},
                           .Lifetime = {40, 52},
                           .Size = {240, 340},
                           .Growth = 4,
                           .Spin = {-4, 4},
                           .StartColor = Ash.WithAlpha(0.9f),
                           .EndColor = Color::Hex(0x99918C, 0),
                           .FadeIn = 0.04f};

// Some 17 puffs in all: 6 at once, then 14 a second for 0.8 seconds.
const ParticleStyle Fireball{.Kind = ParticleStyle::Look::Glow,
                             .Loop = false,
                             .Duration = 0.8f,
                             .Rate = 14,
                             .Burst = 6,
                             .ConeAngle = 25,
                             .Speed = {90, 260},
                             .Drag = 0.7f,
                             .Lifetime = {1.4f, 2.6f},
                             .Size = {130, 220},
                             .Growth = 2,
                             .StartColor = Color::Hex(0xFFA040),
                             .EndColor = Lava.WithAlpha(0)};

// Thrown straight up, the slowest turn after 90 / 30 = 3 seconds and are seen to fall; the fastest
// need over 6 and may fade while still climbing.
const ParticleStyle Bombs{.Kind = ParticleStyle::Look::Streak,
                          .Loop = false,
                          .Rate = 50,
                          .Burst = 40,
                          .ConeAngle = 32,
                          .Speed = {90, 190},
                          .Acceleration = {0, -30, 0},
                          .Lifetime = {5, 9},
                          .Size = {7, 14},
                          .StreakSeconds = 0.35f,
                          .StartColor = Color::Hex(0xFFC060),
                          .EndColor = Lava.WithAlpha(0),
                          .FadeIn = 0.02f};

SceneObject& AddVent(SceneObject& parent, std::string_view name) {
    SceneObject& vent = parent.AddChild(name);
    // Turns the z axis upward, so that the flat box and the cone of a style open to the sky.
    vent.SetLocalEulerAngles({-90, 0, 0});
    return vent;
}

} // namespace

void BuildVolcano(SceneObject& crater, float radius) {
    Markings lake;
    lake.Smudge({}, Vec2(4 * radius), Lava);
    // The yellow core is half as wide as the red and is added after it, to lie on top.
    lake.Smudge({}, Vec2(2 * radius), Color::Hex(0xFFC850));
    SceneObject& surface = crater.AddChild("Lava", AxisY * 25.0f);
    surface.Add<MeshRenderer>(lake.Geometry, Material::Translucent("UnlitFog", Blend::Alpha));
    // The halo rises with the size of the lake: a radius of 100 puts it 100 up with a size of 500,
    // whereas the lava stays at 25.
    crater.AddChild("Glow", AxisY * radius).Add<Halo>(Lava * 0.6f, 5 * radius);
    AddVent(crater, "Column").Add<ParticleSystem>(Column, true);

    auto& rumble = crater.Add<AudioSource>("Audio/Effects/Volcano");
    rumble.Loop = rumble.PlayOnEnable = rumble.Spatial = true;
    rumble.MinDistance = 700;

    SceneObject& eruption = crater.AddChild("Eruption", AxisY * 60.0f);
    eruption.Add<ExplosionRandomTime>();
    AddVent(eruption, "Fireball").Add<ParticleSystem>(Fireball);
    AddVent(eruption, "Bombs").Add<ParticleSystem>(Bombs);
}

} // namespace torvane
