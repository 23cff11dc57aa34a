#pragma once

#include "map/KQuadsRender.h"

#include <array>

namespace torvane {

/// The waypoint icons of a map: one quad each, cut from one atlas by the waypoint's icon id.
class KW_WaypointRender : public KQuadsRender {
public:
    struct Icon {
        Vec2 From, To; ///< The atlas rectangle, in texture coordinates.
        float Size;    ///< Times the size asked for.
    };

    /// By icon id minus 1. Ids 8 (airports) and 999 (unknown) have no icon.
    static const std::array<Icon, 7>& Icons();

    /// A quad of `sizex` by `sizey` half-extents, times the icon's factor, centred on `position` in this object's
    /// space.
    void AddWayPoint(int iconId, Vec3 position, float sizex, float sizey);
};

} // namespace torvane
