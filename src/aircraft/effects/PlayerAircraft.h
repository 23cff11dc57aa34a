#pragma once

#include "aircraft/Aircraft.h"
#include "levels/Level.h"

namespace torvane {

/// The aircraft that the effects follow; null outside a flight.
inline Aircraft* PlayerAircraft() {
    return Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft.Get() : nullptr;
}

} // namespace torvane
