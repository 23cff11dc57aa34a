#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <map>

namespace torvane {

class Collider;

/// The zones that the airframe is in, such as a runway's or a deck's, of which the highest in rank names the surface
/// under the wheels. A part of `AircraftBase`.
class AircraftZones {
public:
    /// False if the airframe was in it already.
    bool Enter(Collider& zone);
    void Leave(Collider& zone);
    /// The zone that names the surface, or none. Zones that are gone are forgotten.
    Collider* Surface();

private:
    std::map<std::uint64_t, Handle<Collider>> AircraftOverList; ///< By the id of the zone's object.
};

} // namespace torvane
