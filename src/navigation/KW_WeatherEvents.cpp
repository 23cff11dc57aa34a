/*
 * Switches one weather effect on at a time and, while it runs, moves its object along with the
 * active aircraft. RainStart, SnowStart and StormStart clear the previous effect through EventsEnd
 * before they set their own flag, and OnFrame does nothing while the three flags are down. A storm
 * adds a loop of lightning: ScheduleThunder waits, startThunder draws a bolt, and OnFrame flickers
 * it and then schedules the next. InitReplay swaps the rain and snow systems behind the same
 * calls.
 */
#include "navigation/KW_WeatherEvents.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"
#include "world/sky/Sky.h"

namespace torvane {

namespace {

constexpr float ReferenceSpeed = 150; ///< m/s

/// A jagged line from the clouds down to the sea, a few kilometres off and roughly on a heading.
std::vector<Vec3> DrawBolt(Vec3 viewer, float heading) {
    auto roll = [draw = 0](float from, float to) mutable {
        return Lerp(from, to, Noise::Hash(draw++, int(Time::FrameCount())));
    };
    const Quat bearing = AngleAxis(heading + roll(-40, 40), AxisY);
    // The loop below ends at the first point at or below sea level. Seen from 500 m, the bolt
    // starts at 1800 m and drops 18 to 55 m a step, so it has 33 to 100 segments.
    std::vector<Vec3> points{viewer + bearing * Vec3(0, 1300, roll(1800, 3500))};
    while (points.back().y > 0) points.push_back(points.back() + bearing * Vec3{roll(-30, 30), roll(-55, -18), 0});
    return points;
}

} // namespace

void KW_WeatherEvents::OnCreate() {
    rainPS = rainParticleSystem;
    snowPS = snowParticleSystem;
}

void KW_WeatherEvents::RainStart() {
    if (IsRaining) return;
    EventsEnd();
    IsRaining = true;
    StartRainfall();
}

void KW_WeatherEvents::SnowStart() {
    if (IsSnowing) return;
    EventsEnd();
    IsSnowing = true;
    snowPS->Play();
}

void KW_WeatherEvents::StormStart() {
    if (IsStorming) return;
    EventsEnd();
    IsStorming = true;
    StartRainfall();
    for (ParticleSystem* system : stormParticleSystems) system->Play();
    ScheduleThunder();
}

void KW_WeatherEvents::StartRainfall() {
    rainPS->Play();
    if (RainAudio) RainAudio->Play();
}

void KW_WeatherEvents::EventsEnd() {
    IsRaining = IsSnowing = IsStorming = false;
    rainPS->Stop();
    snowPS->Stop();
    for (ParticleSystem* system : stormParticleSystems) system->Stop();
    if (RainAudio) RainAudio->Stop();
    EndThunder();
    // A strike left pending would draw its bolt after the storm, and OnFrame, with the flags down,
    // would not clear it.
    CancelCall("startThunder");
}

void KW_WeatherEvents::InitReplay() {
    // The current systems must stop before the handles change, since EventsEnd reaches rain and
    // snow only through these two.
    EventsEnd();
    rainPS = rainReplayParticleSystem;
    snowPS = snowReplayParticleSystem;
}

void KW_WeatherEvents::OnFrame(float dt) {
    if (!IsRaining && !IsSnowing && !IsStorming) return;
    FollowAircraft();
    if (!thunder || dt == 0) return;
    thunderTime -= dt;
    if (thunderTime < 0) {
        EndThunder();
        ScheduleThunder();
        return;
    }
    // Not from the game's generator: a flight must not depend on the frame rate.
    const float flicker = Noise::Hash(int(Time::FrameCount()), 0);
    Sky::Instance->Flash = Color::Grey(flicker);
    Bolt->StartColor.a = Bolt->EndColor.a = flicker;
}

void KW_WeatherEvents::FollowAircraft() {
    if (!Level::ActiveLevel || !Level::ActiveLevel->ActiveAircraft) return;
    const Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
    const Quat attitude = aircraft.Object().DrawnRotation();
    const float speed = StateManager::ActiveStateManager ? StateManager::ActiveStateManager->Speed : 0;
    // The lead grows with speed: 30 m ahead at rest, 60 m at 150 m/s.
    Object().SetPosition(aircraft.Object().DrawnPosition() + attitude * AxisZ * (speed / ReferenceSpeed * 30 + 30) +
                         AxisY * 50.0f);
    heading = ToEuler(attitude).y;
    // 90 degrees is the fall without any lean. With the default of 45, 150 m/s gives 135, and from
    // 300 m/s on it stays at 180.
    Object().SetEulerAngles({std::min(90.0f, aircraft.Velocita / ReferenceSpeed * AngleForVelocity) + 90, heading, 0});
}

void KW_WeatherEvents::ScheduleThunder() {
    CallAfter("startThunder", float(Random::Range(6, 15)), [this] { startThunder(); });
}

void KW_WeatherEvents::startThunder() {
    if (ThunderAudio && Random::Value() > 0.7f) ThunderAudio->Play();
    thunder = true;
    thunderTime = Random::Range(0.5f, 0.8f);
    Bolt->Points = DrawBolt(Object().Position(), heading);
}

void KW_WeatherEvents::EndThunder() {
    thunder = false;
    Bolt->Points.clear();
    Sky::Instance->Flash.reset();
}

} // namespace torvane
