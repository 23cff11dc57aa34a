/*
 * Tests points against an airport's base outline and copies a designer's airport into the compact
 * form. The settings come from the designer's fields, while the base and buildings are read back
 * from the scene objects under its "Airport" child. Where one of those objects is absent, the
 * matching lists keep what they held before.
 */
#include "airports/KAirportCompactDefinition.h"

#include "airports/KAirportDesigner.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

// Counts the edges that a line from the point towards greater x crosses; an odd count means
// inside. In a square from 0 to 10, the point (5, 5) meets only the edge at x = 10.
bool KAirportCompactDefinition::BaseContains(Vec2 point) const {
    bool inside = false;
    for (std::size_t i = 0; i < basePoints.size(); ++i) {
        const Vec2 from = Horizontal(basePoints[i]), to = Horizontal(basePoints[(i + 1) % basePoints.size()]);
        // Only one end of an edge counts as beyond the line, so a crossing at a shared corner is
        // not counted twice. Level edges are skipped, as they have no single crossing.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) inside = !inside;
    }
    return inside;
}

void KAirportCompactDefinition::Fill(const KAirportDesigner& designer) {
    name = designer.Object().Name;
    AirportName = designer.AirportName;
    AirportLatLon = designer.AirportLatLon;
    AirportElevation = designer.AirportElevation;
    TextureSize_AirportBase = designer.TextureSize_AirportBase;
    TextureSize_GroundAsphalt = designer.TextureSize_GroundAsphalt;
    AirportBaseType = designer.AirportBaseType;
    AirportBaseTextureRotation = designer.AirportBaseTextureRotation;
    AirportBaseIs3d = designer.AirportBaseIs3d;
    AirportBaseIs3d_InvertCulling = designer.AirportBaseIs3d_InvertCulling;
    runways = designer.runways;
    taxis = designer.taxis;

    const SceneObject* airport = designer.Object().FindChild("Airport");
    if (!airport) return;
    if (const SceneObject* base = airport->FindChild("AirportBase"))
        if (const auto* renderer = base->Get<MeshRenderer>(); renderer && renderer->Geometry)
            basePoints = renderer->Geometry->Positions;
    const SceneObject* placed = airport->FindChild("Buildings");
    if (!placed) return;
    buildings.clear();
    buildingsPositions.clear();
    buildingsRotation.clear();
    for (const SceneObject* building : placed->Children()) {
        buildings.push_back(building->Name);
        buildingsPositions.push_back(building->LocalPosition());
        buildingsRotation.push_back(ToEuler(building->LocalRotation()).y);
    }
}

} // namespace torvane
