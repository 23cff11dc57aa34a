#pragma once

#include "engine/core/Maths.h"

#include <string>

namespace torvane {

/// Where a runway end's glide-slope lights stand.
struct KAirportDesignerPAPI {
    Vec2 Position;
    int papiType = 0;
};

/// One runway of an airport's layout, in metres from the airport's reference point.
struct KAirportDesignerRunway {
    float lenght = 0;
    float width = 0;
    float orientation = 0; ///< True heading from the low end to the high end.
    Vec2 offset;           ///< Of the centre: x east, y north.
    std::string low_Ident; ///< Such as "09" or "27L"; may be empty.
    std::string high_Ident;
    KAirportDesignerPAPI low_papi;
    KAirportDesignerPAPI high_papi;

    Vec3 Center() const { return {offset.x, 0, offset.y}; }
    void SetCenter(Vec3 center) { offset = Horizontal(center); }
    /// From the low end towards the high end, and to its right, in the airport plane.
    Vec3 Forward() const { return {SinDeg(orientation), 0, CosDeg(orientation)}; }
    Vec3 Right() const { return {CosDeg(orientation), 0, -SinDeg(orientation)}; }

    /// Runways are drawn in five standard widths: the class, 0 to 4, its width, and the shoulder on each side.
    int RunwayWidthIndex() const;
    float NormalizedWidth() const;
    float Border() const;
};

} // namespace torvane
