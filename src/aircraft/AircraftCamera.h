#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// A camera mount on the aircraft: one of the views after the cockpit's.
class AircraftCamera : public Behaviour {
public:
    float FieldOfView = 60;

    /// Moves the level's main camera onto this mount.
    void Init();
};

} // namespace torvane
