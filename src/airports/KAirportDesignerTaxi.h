#pragma once

#include "engine/core/Maths.h"

#include <vector>

namespace torvane {

struct Mesh;

class KAirportDesigner_AirportMeshZone;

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

    /// A copy whose bends sharper than `angleLimit` degrees are cut back, and `forceWidth` wide unless that is −1.
    static KAirportDesignerTaxi QualityPath(const KAirportDesignerTaxi& taxi, float angleLimit, float forceWidth);
    /// The right-hand perpendicular of the path at point `i`.
    Vec3 GetJoinDirectionAt(int i) const;
    /// The quads of a taxiway's smoothed strip, one for each leg, in its colour; none for anything else.
    std::vector<KAirportDesigner_AirportMeshZone> GetPaths(float angleLimit, float forceWidth) const;
    /// The same from the path as it stands, at its own width.
    std::vector<KAirportDesigner_AirportMeshZone> GetFastPaths(float angleLimit, float forceWidth) const;
    /// A taxiway's strip, seen from both sides, for laying out by hand.
    void AddPreviewTo(Mesh& mesh) const;
};

} // namespace torvane
