#pragma once

#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "engine/core/Maths.h"

namespace torvane {

/// Flies a scripted aircraft along its route, and can pace it to the player. It banks the object's first child, which
/// faces backwards and holds the model turned round again. With no speed the aircraft is parked and follows its parent.
class TrajectoryControllerAircraft : public TrajectoryControllerSimple {
public:
    bool SimplifyFollow = false; ///< Waits for a player who trails, and runs from one who closes in.
    float SpeedMin = 150, SpeedMax = 400;
    float TargetDistance = 200;
    float SimplifyDeltaSpeed = 10;
    float RotationSpeed = 1; ///< At 1 the tightest turn has a radius of 1400 m.

    void OnStart() override;
    void OnStep(float dt) override;

    /// Places the aircraft within `parent`, or in the world when that is null, in place of the route's start.
    void SetPosition(SceneObject* parent, Vec3 position, Vec3 euler);
    /// An index past the end is point 0.
    void SetNextTarget(int index);
    void SetNextTarget(SceneObject& point);
    /// Releases a parked aircraft.
    void SetTargetSpeed(float speed);
    /// The same, with a shot of the carrier's third catapult.
    void SetLaunch(float speed);

private:
    float PacedSpeed() const;
    void Bank(float dt);
    void TurnToTarget(float dt);

    bool initialized = false;
    float lastOrientationY = 0;
};

} // namespace torvane
