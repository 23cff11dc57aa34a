#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Animation;

/// A small animation of the hangar's scene that its controls start and stop: a part turns or moves, or a clip plays.
class AircraftPresentationEvent : public Behaviour {
public:
    static constexpr float PlayDelay = 2; ///< Seconds of game time.

    bool isPlaying = false;

    virtual void Play() { isPlaying = true; }
    virtual void Stop() { isPlaying = false; }
    /// Wakes the behaviour and plays it `PlayDelay` later.
    void PlayDelayed();
};

/// Turns its object to `target` while it plays and back to where it was when stopped, then sleeps until played again.
class AircraftPresentationEvent_Rotate : public AircraftPresentationEvent {
public:
    Vec3 target;   ///< Local Euler angles, degrees.
    Vec3 original; ///< Taken when it wakes.
    float velocity = 2;

    void OnCreate() override;
    void Play() override;
    void OnFrame(float dt) override;
};

/// Moves its object to `target` while it plays and back to where it was when stopped, then sleeps until played again.
class AircraftPresentationEvent_Translate : public AircraftPresentationEvent {
public:
    Vec3 target;   ///< Local position.
    Vec3 original; ///< Taken when it wakes.
    float velocity = 2;

    void OnCreate() override;
    void Play() override;
    void OnFrame(float dt) override;
};

/// Plays a clip forwards, and backwards from its end when stopped.
class AircraftPresentationEvent_PlayAnimation : public AircraftPresentationEvent {
public:
    Handle<Animation> target;
    std::string clip;

    void Play() override;
    void Stop() override;
};

/// Plays every event of `parts` unless one of them is playing, and stops them all if one is: one control for a pose.
void ToggleEvents(SceneObject& parts);

} // namespace torvane
