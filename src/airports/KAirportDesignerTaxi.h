#pragma once

#include "engine/core/Maths.h"

#include <vector>

namespace torvane {

enum class KAirportDesignerTaxiTypeEnum {
    Vector, ///< Not built.
    Join,   ///< A taxiway: the path is its centre line.
    Free    ///< An apron: the path is its outline.
};

/// One taxiway or apron of an airport's layout, in metres from the airport's reference point.
struct KAirportDesignerTaxi {
    KAirportDesignerTaxiTypeEnum taxiType = KAirportDesignerTaxiTypeEnum::Vector;
    float width = 30;
    int colorIndex = 6;
    std::vector<Vec3> path;
};

} // namespace torvane
