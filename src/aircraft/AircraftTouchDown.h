#pragma once

#include "aircraft/AircraftState.h"

#include <string>
#include <string_view>

namespace torvane {

class Aircraft;
class Collider;

/// What a wheel's contact means to the aircraft: a landing on a runway, a road, a deck or the sea, more rolling, or a
/// crash; and, on the wheels, the count of contacts by which it notices that it has lifted off. A part of `Aircraft`.
/// Speeds are m/s and times seconds.
class AircraftTouchDown {
public:
    static constexpr float ContactTimeout = 0.3f; ///< With no contact for this long on the wheels, it has lifted off.
    static constexpr float SkidRearmSeconds = 3;  ///< Between two skids' sounds.
    static constexpr float SkidSpeed = 10;        ///< Slower than this a touch-down makes no skid.

    explicit AircraftTouchDown(Aircraft& aircraft) : aircraft(aircraft) {}

    /// A wheel stands on `surface`.
    void Atterraggio(Collider& surface);
    /// True once no wheel has touched for a while: the aircraft has left the ground.
    bool LiftsOff(float dt);
    /// The wheels are down: contacts are counted from now on.
    void RestartContactWatch() { wheelTouchesTimeLeft = ContactTimeout; }

    /// The tyres' skid, unless one sounded lately or the aircraft is slow; `force` plays it all the same.
    void PlaySkid(bool force = false);
    void RearmSkid(float dt);

private:
    void TouchFromAir(Collider& surface);
    void TouchWhileRolling(const Collider& surface);
    void TouchInPassing(const Collider& surface);
    void Land(std::string owner);
    bool IsTooFastFor(float limit) const;
    void CrashBySpeed(std::string_view surface);

    Aircraft& aircraft;
    int wheelTouches = 0;
    float wheelTouchesTimeLeft = ContactTimeout;
    bool hasTouched = false; ///< A level lines the aircraft up a little above the ground, to settle onto it.
    float timeToActivateSkid = SkidRearmSeconds;
    bool skidArmed = false;
};

} // namespace torvane
