#pragma once

#include "airports/KAirportDesignerRunway.h"
#include "airports/KAirportDesignerTaxi.h"

namespace torvane {

class KAirportDesigner;

/// The layout from which an airport is built, in metres from its reference point: +x east, +z north, y = 0 its plane.
/// docs/world.md says what the baked layouts hold to.
struct KAirportCompactDefinition {
    std::string name;        ///< Of the airport's object; in the baked layouts, the ident.
    std::string AirportName; ///< The ident.
    Vec2 AirportLatLon;
    /// Height of the plane above the object that the terrain tile makes for the airport, 1130.1 m below the sea.
    float AirportElevation = -1000;
    float TextureSize_AirportBase = 5000; ///< Metres to a unit of the projected ground texture.
    float TextureSize_GroundAsphalt = 400;
    std::string AirportBaseType;
    float AirportBaseTextureRotation = -1000;
    bool AirportBaseIs3d = false; ///< The base has a skirt.
    bool AirportBaseIs3d_InvertCulling = false;
    std::vector<Vec3> basePoints; ///< The outline of the only ground that is safe to roll on.
    std::vector<KAirportDesignerRunway> runways;
    std::vector<KAirportDesignerTaxi> taxis;
    /// Three lists of equal length: code, position and heading.
    std::vector<std::string> buildings;
    std::vector<Vec3> buildingsPositions;
    std::vector<float> buildingsRotation;

    /// Whether a point of the plane, given as x and z, lies on the base.
    bool BaseContains(Vec2 point) const;
    /// From a designer's object: its settings, the outline of its base mesh and the buildings placed under it.
    void Fill(const KAirportDesigner& designer);
};

} // namespace torvane
