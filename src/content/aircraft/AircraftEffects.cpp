/*
 * Builds particle effects as child objects from the layer lists in "aircraft/effects.yaml".
 * AddEffect is the common path: it looks an effect up by name, turns a new child to the wanted
 * direction and gives each layer the style that ReadStyle makes of it. The public builders mostly
 * choose the name, the direction and whether the effect starts with its object or waits for
 * `Play`. The spray, wheel smoke and hover dust also get a behaviour beside or above their
 * particles, while the vapour trail takes its values from the code alone.
 */
#include "content/aircraft/AircraftEffects.h"

#include "aircraft/effects/AircraftBoatTrail.h"
#include "aircraft/effects/SonicBoom.h"
#include "aircraft/effects/VerticalDust.h"
#include "aircraft/effects/WheelSmoke.h"
#include "content/aircraft/model/AircraftGeometry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"

namespace torvane {

namespace {

// A list gives the two ends and a single number gives both at once, so [2, 5] ranges from 2 to 5
// and 3 is constant. The fallback serves only when the value is absent.
Spread ReadSpread(const Data& value, Spread fallback) {
    if (!value.IsList()) return value ? Spread(value.As<float>()) : fallback;
    return {value[0].As<float>(), value[1].As<float>()};
}

/// One layer of an effect, with its lengths multiplied by `scale`.
ParticleStyle ReadStyle(const Data& layer, float scale) {
    // Speed is scaled together with size while lifetime is not, so the whole plume grows in
    // proportion: at scale 3, a speed of 2 over a life of 1 carries a puff 6 units instead of 2,
    // before drag and rise.
    const auto scaled = [scale](Spread spread) { return Spread(spread.Min * scale, spread.Max * scale); };
    // The mere presence of "Once" turns looping off. The rate starts at 0, so a layer that gives
    // only a "Burst" has no steady stream as well.
    ParticleStyle style{.Loop = !layer["Once"], .Rate = 0};
    const auto look = layer["Look"].Or<std::string>("Puff");
    if (look == "Glow") style.Kind = ParticleStyle::Look::Glow;
    else if (look == "Streak") style.Kind = ParticleStyle::Look::Streak;
    else if (look != "Puff") layer["Look"].Fail("expected Puff, Glow or Streak");

    style.Order = style.Kind == ParticleStyle::Look::Puff ? 0 : 1;
    // "Once" doubles as the length of the single run and wins over "Every", the period of a
    // looping layer. With neither, the layer loops over a duration of 1.
    style.Duration = layer["Once"].Or(layer["Every"].Or(1.0f));
    layer["Rate"].ReadInto(style.Rate);
    layer["Burst"].ReadInto(style.Burst);
    layer["Most"].ReadInto(style.MaxParticles);
    layer["Cone"].ReadInto(style.ConeAngle);
    layer["Hollow"].ReadInto(style.HollowAngle);
    layer["Standoff"].ReadInto(style.Standoff);
    layer["Inherit"].ReadInto(style.InheritVelocity);
    layer["Drag"].ReadInto(style.Drag);
    layer["Growth"].ReadInto(style.Growth);
    layer["FadeIn"].ReadInto(style.FadeIn);
    layer["WorldSpace"].ReadInto(style.WorldSpace);
    style.Box = layer["Box"].Or(Vec3(0)) * scale;
    style.Acceleration = AxisY * layer["Rise"].Or(0.0f);
    style.Speed = scaled(ReadSpread(layer["Speed"], 0));
    style.Size = scaled(ReadSpread(layer["Size"], 1));
    style.Lifetime = ReadSpread(layer["Life"], 1);
    style.Spin = {-40, 40};
    style.StartColor = layer["Colours"][0].As<Color>();
    style.EndColor = layer["Colours"][1].As<Color>();
    return style;
}

// WhenActive suits effects that are switched by activating their object; WhenPlayed leaves an
// active object idle until its system is played.
enum class Start { WhenPlayed, WhenActive };

/// The first layer goes on a new child, turned to blow along `direction`, and the others below it.
ParticleSystem& AddEffect(SceneObject& parent, std::string_view name, Vec3 at, Vec3 direction,
                          Start start = Start::WhenPlayed, float scale = 1) {
    SceneObject& effect = parent.AddChild(name, at);
    effect.SetLocalRotation(FromToRotation(AxisZ, direction));
    for (const Data& layer : Data::Load("aircraft/effects.yaml")[name].Items()) {
        // On the first pass the child has no particle system yet and takes the layer itself; later
        // passes find one and hang their layers below it. They so share its direction and its
        // activation.
        SceneObject& holder = effect.Get<ParticleSystem>() ? effect.AddChild("Layer") : effect;
        holder.Add<ParticleSystem>(ReadStyle(layer, scale), start == Start::WhenActive);
    }
    // The name must have at least one layer in the data, for it is the first layer that puts this
    // system on the child.
    return *effect.Get<ParticleSystem>();
}

// The effect starts on activation, so its user needs only `SetActive(true)`. It blows backwards,
// along the engine's -z.
SceneObject& AddDormant(SceneObject& engine, std::string_view name) {
    SceneObject& effect = AddEffect(engine, name, Vec3(0), -AxisZ, Start::WhenActive).Object();
    effect.SetActive(false);
    return effect;
}

// Places are proportions of the airframe: with a parked height of 2 m and a length of 18 m, the
// foam is 1 m below the origin, the side sprays are 3.6 m ahead of it and the rear one 6.3 m
// behind. The emitters wait to be played, and the behaviour on the trigger holds pointers to all
// four.
void AddSpray(SceneObject& aircraft, const AircraftGeometry& geometry) {
    const float length = geometry.Extent.Size().z, keel = -0.5f * geometry.ParkedHeight;
    SceneObject& hull = aircraft.AddChild("BoatTrail");
    hull.Tag = "Trajectory";
    hull.Add<Collider>(BoxShape{{2, 2 * geometry.ParkedHeight, 0.4f * length}}).IsTrigger = true;
    auto& trail = hull.Add<AircraftBoatTrail>();
    trail.BoatTrail = &AddEffect(hull, "Foam", {0, keel, 0}, AxisY);
    trail.BoatTrail1 = &AddEffect(hull, "Spray", {-1, keel, 0.2f * length}, {-1, 0.7f, 0});
    trail.BoatTrail2 = &AddEffect(hull, "Spray", {1, keel, 0.2f * length}, {1, 0.7f, 0});
    trail.BoatTrail3 = &AddEffect(hull, "Spray", {0, keel, -0.35f * length}, {0, 1, -0.6f});
}

} // namespace

SceneObject& AircraftEffects::AddExplosion(SceneObject& parent) {
    return AddEffect(parent, "Explosion", Vec3(0), AxisY, Start::WhenActive).Object();
}

// The size goes in as the scale, so the data describes a fire one metre across.
SceneObject& AircraftEffects::AddFire(SceneObject& parent, float size) {
    return AddEffect(parent, "Fire", Vec3(0), AxisY, Start::WhenActive, size).Object();
}

SceneObject& AircraftEffects::AddDebrisSmoke(SceneObject& parent) {
    return AddEffect(parent, "DebrisSmoke", Vec3(0), AxisY, Start::WhenActive).Object();
}

SceneObject& AircraftEffects::AddSplash(SceneObject& parent) {
    return AddEffect(parent, "Splash", Vec3(0), AxisY).Object();
}

SceneObject& AircraftEffects::AddLaunchSteam(SceneObject& parent, Vec3 at) {
    return AddEffect(parent, "LaunchSteam", at, AxisY).Object();
}

SceneObject& AircraftEffects::AddRocketSmoke(SceneObject& parent, Vec3 at) {
    return AddEffect(parent, "RocketSmoke", at, -AxisZ).Object();
}

SceneObject& AircraftEffects::AddEngineFire(SceneObject& engine) {
    return AddDormant(engine, "Engine_Fire");
}

SceneObject& AircraftEffects::AddEngineSmoke(SceneObject& engine) {
    return AddDormant(engine, "Engine_Smoke");
}

// Over 0.9 s the trail widens from 0.16 to 0.9 while its opacity falls from 0.55 to nothing, so it
// thins out instead of ending at an edge. It draws nothing until it is enabled.
TrailRenderer& AircraftEffects::AddVapourTrail(SceneObject& wingTip) {
    auto& trail = wingTip.Add<TrailRenderer>();
    trail.Lifetime = 0.9f;
    trail.StartWidth = 0.16f;
    trail.EndWidth = 0.9f;
    trail.StartColor = Color::Grey(1, 0.55f);
    trail.EndColor = Color::Grey(1, 0);
    trail.SetEnabled(false);
    return trail;
}

void AircraftEffects::AddWheelSmoke(SceneObject& wheel, float depth) {
    // The smoke starts 0.3 m above the tyre's foot: for a depth of 0.8 that is 0.5 m below the
    // wheel's object. It blows backwards and a little up.
    AddEffect(wheel, "TyreSmoke", AxisY * (0.3f - depth), {0, 0.5f, -1});
    wheel.Add<WheelSmoke>();
}

void AircraftEffects::AddFlightEffects(SceneObject& aircraft, std::string_view id, bool hovers) {
    AddSpray(aircraft, AircraftGeometry::Of(id));

    SceneObject& boom = aircraft.AddChild("SonicBoom");
    boom.Add<AudioSource>("Audio/Effects/SonicBoom");
    boom.Add<SonicBoom>();

    // The behaviour goes on the effect's own object, beside the particle system.
    if (hovers) AddEffect(aircraft, "HoverDust", Vec3(0), AxisY).Object().Add<VerticalDust>();
}

} // namespace torvane
