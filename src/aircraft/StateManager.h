#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"
#include "game/maths/Units.h"

#include <optional>

namespace torvane {

class TargetTag;

/// The snapshot of the flight that instruments, navigation and the map read, taken in each physics step of play. On a
/// remote controller it is filled from the network instead. Units are metres, seconds and degrees.
class StateManager : public Behaviour {
public:
    static inline Handle<StateManager> ActiveStateManager;

    Vec3 AircraftPosition;
    Vec3 AircraftEulerAngles;
    Vec3 lastAircraftPosition; ///< Moved along when the world's origin shifts.
    float Speed = 0;
    float Altitude = 0;
    float VerticalSpeed = 0;
    float DeltaSpeed = 0;
    float FuelLeft = 1; ///< Of the fuel at the start.
    float LevelTime = 0;
    int ILSState = 0; ///< The step's altitude limit: 0 none, 1 kept, 3 exceeded.
    bool Vertical = false;

    bool ControlModeFull = false;
    bool ControlModeSimulation = false;
    float TargetSpeed = 350 * Units::Knot;
    float TargetAlt = 11500 * Units::Foot;
    Handle<TargetTag> MissionTarget;

    void OnCreate() override;
    void OnStep(float dt) override;

    void SetAircraft(Vec3 position, Vec3 eulerAngles, float speed, float altitude, int ilsState, bool vertical,
                     float fuelLeft, float levelTime);

private:
    std::optional<float> lastSpeed, lastYPosition;
};

} // namespace torvane
