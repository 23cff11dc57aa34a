#pragma once

#include "engine/core/Maths.h"

namespace torvane {

class AircraftBase;

/// The aircraft's motion as measured from how far it moved: in play once a physics step, and in a replay by the
/// real-time clock. A part of `Aircraft`, which it tells its `Velocity`, `Accel`, `gForce`, `g` and `Velocita`.
class AircraftMotion {
public:
    static constexpr float ImplausibleLoad = 20;       ///< g; only a jump gives more.
    static constexpr float AccelSmoothing = 10;        ///< Steps over which `Accel` follows the measure.
    static constexpr float MaxAccelChange = 400;       ///< m/s³.
    static constexpr float LoadFollowRate = 2;         ///< 1/s, at which the load follows the measure.
    static constexpr float ShortestReplayGap = 0.001f; ///< s; real time shorter than this measures nothing.

    explicit AircraftMotion(AircraftBase& aircraft) : aircraft(aircraft) {}

    /// Measures the step of `dt` seconds that has just been taken.
    void Measure(float dt);
    /// Measures the move to `position` in a replay, and lets the sea's wake follow it. Frames played back to back
    /// keep the velocity, and count towards the next measure.
    void MeasureReplay(Vec3 position);
    /// Measures a replay's motion from `position` and from now on.
    void RestartReplayClock(Vec3 position);
    /// Goes on measuring a replay from now on, as after a pause.
    void ResumeReplayClock();

private:
    /// Takes `measured` as the new velocity.
    void MeasureLoad(Vec3 measured, float dt);

    AircraftBase& aircraft;
    Vec3 acceleration, accelChangeVel;
    float lastTime = 0; ///< Real time, and the place at which a replay's speed was last measured.
    Vec3 lastReplayPosition;
};

} // namespace torvane
