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

/// A part that goes to `target` while it plays and back to `original`, where it was when it woke, once stopped; there
/// it is set exactly and sleeps until played again.
class AircraftPresentationPoseEvent : public AircraftPresentationEvent {
public:
    Vec3 target, original;
    float velocity = 2;

    void OnCreate() override;
    void Play() override;
    void OnFrame(float dt) override;

protected:
    virtual Vec3 Pose() const = 0;
    virtual void SetPose(Vec3 pose) = 0;
    /// Moves the part a frame's way towards `goal`.
    virtual void Approach(Vec3 goal, float dt) = 0;
    virtual bool Reached(Vec3 goal) const = 0;
};

/// Turns its object; the poses are local Euler angles in degrees.
class AircraftPresentationEvent_Rotate : public AircraftPresentationPoseEvent {
protected:
    Vec3 Pose() const override;
    void SetPose(Vec3 pose) override;
    void Approach(Vec3 goal, float dt) override;
    bool Reached(Vec3 goal) const override;
};

/// Moves its object; the poses are local positions.
class AircraftPresentationEvent_Translate : public AircraftPresentationPoseEvent {
protected:
    Vec3 Pose() const override;
    void SetPose(Vec3 pose) override;
    void Approach(Vec3 goal, float dt) override;
    bool Reached(Vec3 goal) const override;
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
