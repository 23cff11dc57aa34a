/*
 * Derives velocity, acceleration and load from how far the aircraft moved between two measures.
 * Play and replay each keep their own last position, and both end in MeasureLoad, which overwrites
 * the velocity that the next measure is compared with. Whatever needs the old velocity must
 * therefore run before it.
 */
#include "aircraft/AircraftMotion.h"

#include "aircraft/AircraftBase.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"
#include "world/sea/KalvexWater.h"

namespace torvane {

void AircraftMotion::Measure(float dt) {
    const Vec3 position = aircraft.Object().Position();
    const Vec3 measured = (position - aircraft.lastPosition) / dt;
    aircraft.Accel = SmoothDamp(aircraft.Accel, (measured - aircraft.Velocity) / dt, accelChangeVel,
                                AccelSmoothing * dt, dt, MaxAccelChange);
    MeasureLoad(measured, dt);
    if (aircraft.Stato != eAereoState::REFUELING)
        aircraft.Velocita = std::abs(Dot(aircraft.Velocity, aircraft.Object().Forward()));
    aircraft.lastPosition = position;
}

void AircraftMotion::MeasureLoad(Vec3 measured, float dt) {
    acceleration = Lerp(acceleration, (measured - aircraft.Velocity) / dt, LoadFollowRate * dt);
    aircraft.Velocity = measured;
    aircraft.gForce = aircraft.Object().InverseTransformDirection(acceleration);
    aircraft.g = std::abs(aircraft.gForce.y / Physics::Gravity.y);
    // The smoothed acceleration itself is kept, so after a jump the load can read 0 for several
    // steps until it has decayed.
    if (aircraft.g > ImplausibleLoad) aircraft.g = 0;
}

void AircraftMotion::MeasureReplay(Vec3 position) {
    const float elapsed = Time::Real() - lastTime;
    // Leaves the clock and the position alone, so that the next measure spans both moves.
    if (elapsed < ShortestReplayGap) return;
    MeasureLoad((position - lastReplayPosition) / elapsed, Time::Step);
    aircraft.Velocita = Length(aircraft.Velocity);
    if (KalvexWater* sea = Level::ActiveLevel->Ocean) sea->ReplayUpdate(aircraft.Velocity, elapsed);
    lastReplayPosition = position;
    lastTime = Time::Real();
}

void AircraftMotion::RestartReplayClock(Vec3 position) {
    // Without this, a jump in the playback would be measured as a huge velocity.
    lastReplayPosition = position;
    ResumeReplayClock();
}

void AircraftMotion::ResumeReplayClock() {
    lastTime = Time::Real();
}

} // namespace torvane
