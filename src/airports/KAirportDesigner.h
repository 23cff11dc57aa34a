#pragma once

#include "airports/KAirportDesignerRunway.h"
#include "airports/KAirportDesignerTaxi.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace torvane {

/// Where an airport's layout is drawn by hand, before it is stored as a compact record. Its object holds a child
/// "Airport" with the mesh "AirportBase" and, perhaps, "Buildings".
class KAirportDesigner : public Behaviour {
public:
    std::string AirportName;
    Vec2 AirportLatLon;
    float AirportElevation = -1000;
    float TextureSize_AirportBase = 5000;
    float TextureSize_GroundAsphalt = 400;
    std::string AirportBaseType;
    float AirportBaseTextureRotation = -1000;
    bool AirportBaseIs3d = false;
    bool AirportBaseIs3d_InvertCulling = false;
    std::vector<KAirportDesignerRunway> runways;
    std::vector<KAirportDesignerTaxi> taxis;
    std::string Note;
    std::string qualityNote;
    int lastUpdate = 0; ///< Minutes since 2000-01-01 00:00 UTC.

    /// Stamps the layout with the present time.
    void MarkUpdate();
};

} // namespace torvane
