#pragma once

#include "engine/core/Maths.h"

#include <string>

namespace torvane {

/// What the instruments need to fly to the current target. Lengths are metres, speeds m/s.
struct KW_NavigationState {
    bool IsAirport = false;
    bool isILSAvailable = false;
    /// Degrees: how steeply the approach marker lies below or above the aircraft, and the turn from its bearing to the
    /// landing direction. The accurate calculator writes instead the lateral and the vertical offset from its beam,
    /// each -1..1.
    float VAngle = 0;
    float HAngle = 0;
    Vec3 Orientation; ///< The target's Euler angles.
    Vec3 Position;
    std::string Ident; ///< Empty without a target.
    std::string Description;
    float Distance = 0;
    float Heading = 0; ///< The bearing to the target, -180..180.

    // Written by the accurate calculator only.
    bool isInRange = false;
    bool isTo = false;
    float targetAltitude = 0;
    float targetSpeed = 0;
    bool isAlignedForLanding = false;

    /// Fills `Position`, `Distance` and `Heading`.
    void PointAt(Vec3 target, Vec3 aircraft);
    /// For diagnostics.
    std::string ToString() const;
};

} // namespace torvane
