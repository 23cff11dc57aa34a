#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

class AudioSource;
class LineRenderer;
class ParticleSystem;

/// Plays rain, snow or a storm, one at a time, on an object that it keeps above and ahead of the aircraft.
class KW_WeatherEvents : public Behaviour {
public:
    float AngleForVelocity = 45; ///< How far the fall leans at 150 m/s, degrees.
    Handle<ParticleSystem> rainParticleSystem, snowParticleSystem;
    Handle<ParticleSystem> rainReplayParticleSystem, snowReplayParticleSystem;
    std::vector<Handle<ParticleSystem>> stormParticleSystems;
    Handle<AudioSource> ThunderAudio, RainAudio; ///< Either may be absent.
    Handle<LineRenderer> Bolt;

    bool IsRaining = false, IsSnowing = false, IsStorming = false;
    bool thunder = false; ///< Lightning flashes.

    void RainStart();
    void SnowStart();
    void StormStart();
    void EventsEnd();
    /// Ends the effects; from now on they use the replay's systems.
    void InitReplay();

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void StartRainfall();
    void FollowAircraft();
    void ScheduleThunder();
    void startThunder();
    void EndThunder();

    Handle<ParticleSystem> rainPS, snowPS;
    float thunderTime = 0;
    float heading = 0; ///< The aircraft's.
};

} // namespace torvane
