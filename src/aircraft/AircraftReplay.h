#pragma once

#include "aircraft/AircraftState.h"

namespace torvane {

class Aircraft;
struct ObjectFrameAircraft;

/// What a replay keeps of the aircraft beyond its pose: the controls, the gear and the moving parts, recorded once a
/// frame and played back onto the airframe. A part of `Aircraft`, whose replay hooks it serves.
class AircraftReplay {
public:
    explicit AircraftReplay(Aircraft& aircraft) : aircraft(aircraft) {}

    void Record(ObjectFrameAircraft& frame) const;
    /// Sets the controls and the parts that follow them as the frame has them.
    void PlayControls(const ObjectFrameAircraft& frame);
    /// Starts the gear's travel when the recording does, and hides it once it is up.
    void PlayGear(eGearState recorded);
    /// Makes a wreck whole again, for playback from before the crash.
    void MendAirframe();

private:
    Aircraft& aircraft;
};

} // namespace torvane
