/*
 * Builds the sky in two forms: a live one, with a weather set, precipitation, a lightning bolt and
 * a high cloud sheet, and a still one for backdrops, held at a given hour. Both begin with the
 * same dome, and the Sky component made there is what the other parts point to, so it has to come
 * first. The rain, snow and squall emitters are variations on one particle recipe. Cloud heaps are
 * registered apart from this, as a template under a name.
 */
#include "content/environment/Environment.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"
#include "navigation/KW_WeatherSet.h"
#include "world/sky/CloudHeap.h"
#include "world/sky/CloudSheet.h"
#include "world/sky/Clouds.h"
#include "world/sky/KW_SkyDome.h"
#include "world/sky/KalvexCloudsMove.h"
#include "world/sky/LoadSkyFromFile.h"

namespace torvane {

namespace {

/// Precipitation travels with its emitter, and falls past the aircraft from a sheet `width` metres across.
ParticleStyle Precipitation(int count, float width, Spread speed, Spread size, Color color) {
    // The fastest particle covers 115 metres in its life. Rate times Lifetime equals the count, so
    // the emitter levels out at MaxParticles. Rain, at up to 90, lives 115 / 90 = 1.28 s and so
    // needs 2200 / 1.28, about 1720 a second. The top speed must be above zero.
    const float lifetime = 115 / speed.Max;
    return {.Kind = ParticleStyle::Look::Streak,
            .Rate = count / lifetime,
            .MaxParticles = count,
            .Box = {width, width * 1.7f, 0},
            .ConeAngle = 2,
            .Speed = speed,
            .WorldSpace = false,
            .Lifetime = lifetime,
            .Size = size,
            .StreakSeconds = 0.055f,
            .StartColor = color,
            .EndColor = color};
}

ParticleStyle Rain(float width) {
    return Precipitation(2200, width, {70, 90}, {0.07f, 0.13f}, {1.25f, 1.3f, 1.4f, 0.6f});
}

ParticleStyle Snow(float width) {
    ParticleStyle style = Precipitation(3200, width, {28, 42}, {0.22f, 0.5f}, Color::Grey(1.5f));
    style.ConeAngle = 12;
    // The look is still Streak, but with 0.004 in place of 0.055 the flakes hardly stretch.
    style.StreakSeconds = 0.004f;
    return style;
}

KW_WeatherEvents& AddWeatherEvents(SceneObject& parent) {
    SceneObject& object = parent.AddChild("WeatherEvents");
    object.Layer = Layers::Sky;
    const auto emitter = [&](std::string_view name, const ParticleStyle& style) {
        return &object.AddChild(name).Add<ParticleSystem>(style);
    };
    // Replay cameras stand farther from the aircraft.
    constexpr float Width = 85, ReplayWidth = 140;
    // The component keeps pointers to the emitters, which are children of its own object.
    auto& events = object.Add<KW_WeatherEvents>();
    events.rainParticleSystem = emitter("Rain", Rain(Width));
    events.snowParticleSystem = emitter("Snow", Snow(Width));
    events.rainReplayParticleSystem = emitter("RainReplay", Rain(ReplayWidth));
    events.snowReplayParticleSystem = emitter("SnowReplay", Snow(ReplayWidth));
    ParticleStyle squall = Precipitation(1200, Width, {95, 120}, {0.1f, 0.18f}, {1.3f, 1.35f, 1.5f, 0.5f});
    squall.ConeAngle = 9;
    events.stormParticleSystems = {emitter("Squall", squall)};

    // The bolt and both sounds sit on the events object itself, unlike the emitters.
    events.Bolt = &object.Add<LineRenderer>();
    events.Bolt->Surface = Material::Translucent("Trail", Blend::Additive, {4, 4, 5});
    events.Bolt->StartWidth = 22;
    events.Bolt->EndWidth = 9;
    events.ThunderAudio = &object.Add<AudioSource>("Audio/Effects/Thunder");
    events.RainAudio = &object.Add<AudioSource>("Audio/Effects/Rain");
    // Rain lasts, so its sound repeats; the thunder source is not set to loop.
    events.RainAudio->Loop = true;
    return events;
}

Sky& AddSkyDome(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Sky");
    object.Layer = Layers::Sky;
    Sky& sky = object.Add<Sky>();
    auto& dome = object.Add<KW_SkyDome>();
    dome.tod_Sky = &sky;
    dome.probe = &object.AddChild("Probe");
    return sky;
}

/// The high streaks of cloud over a flight, which come with a clouded sky.
void AddCloudSheet(SceneObject& parent, Sky& sky) {
    SceneObject& object = parent.AddChild("CloudSheet");
    object.Layer = Layers::Sky;
    object.Add<CloudSheet>().ShadedBy = &sky;
    object.Add<KalvexCloudsMove>();
}

} // namespace

void RegisterEnvironment() {
    Scene::RegisterTemplate("kworld/scene/cloud", [](SceneObject& cloud) {
        cloud.Layer = Layers::Sky;
        cloud.Add<CloudHeap>();
    });
}

Sky& BuildSky(SceneObject& scene) {
    Sky& sky = AddSkyDome(scene);
    // The sheet becomes a child of the sky's object, while the weather goes beside the sky under
    // the scene.
    AddCloudSheet(sky.Object(), sky);
    SceneObject& weather = scene.AddChild("Weather");
    auto& set = weather.Add<KW_WeatherSet>();
    set.sky = &sky;
    set.WeatherEvents = &AddWeatherEvents(weather);
    return sky;
}

void BuildClouds(SceneObject& scene, float height) {
    auto& clouds = scene.AddChild("Clouds", AxisY * height).Add<Clouds>();
    clouds.min = 80;
    clouds.max = 110;
}

Sky& BuildBackdrop(SceneObject& scene, float hour, float cloudDensity) {
    Sky& sky = AddSkyDome(scene);
    // std::chrono::seconds counts whole numbers and does not accept a float, hence the rounding.
    // Hour 6.5 gives 23400 s after StandardDay. Nothing wraps: 25 gives 90000 s, an hour past a
    // full day.
    sky.Date = KW_Weather::StandardDay + std::chrono::seconds(RoundToInt(hour * 3600));
    // Keeps the backdrop at the hour just set.
    sky.ClockRuns = false;
    sky.CloudDensity = cloudDensity;
    sky.Object().Add<LoadSkyFromFile>().textAsset = "sky/backdrop.yaml";
    BuildWaves(scene);
    return sky;
}

} // namespace torvane
