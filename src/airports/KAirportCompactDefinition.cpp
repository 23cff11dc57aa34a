#include "airports/KAirportCompactDefinition.h"

namespace torvane {

bool KAirportCompactDefinition::BaseContains(Vec2 point) const {
    bool inside = false;
    for (std::size_t i = 0; i < basePoints.size(); ++i) {
        const Vec2 from = Horizontal(basePoints[i]), to = Horizontal(basePoints[(i + 1) % basePoints.size()]);
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
    }
    return inside;
}

} // namespace torvane
