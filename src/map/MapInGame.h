#pragma once

#include "game/scene/UpdateEveryBase.h"

#include <memory>

namespace torvane {

class KQuadsRender;
class KW_Route;
class KW_WaypointRender;
class Label;
class MapManager;
class MapPin;
class MeshRenderer;
class Texture;
struct Material;

/// The map of a flight over the real world, shown in map mode: the block that the world manager has loaded (or the cap
/// around the pole beyond 75°) with its airports, cities, route, waypoints, airspaces, the own aircraft and two
/// markers, one on the mission's target and one on the target that the player picked. A tap on an airport or a
/// waypoint makes it the navigation target.
class MapInGame : public UpdateEveryBase {
public:
    static inline Handle<MapInGame> instance;
    static constexpr int IconBudget = 7000;

    Handle<SceneObject> Map;
    std::shared_ptr<Material> MapMercatorMaterial, MapPolarNorthMaterial, MapPolarSouthMaterial;
    Handle<MapManager> ActiveMapManager;
    Handle<KQuadsRender> AirportRender;
    Handle<KW_WaypointRender> WaypointRender;
    Handle<KW_Route> Route;
    Handle<Label> customNaviLabel, currentCoordinate;
    Handle<MeshRenderer> Airspace00, Airspace10, Airspace01, Airspace11;
    Handle<SceneObject> m_Coordinates, m_Selection;
    int MapLayer = 19;
    int lastQuadroX = -1, lastQuadroY = -1;
    bool lastPolar = true;
    std::shared_ptr<MapPin> CustomPinSelection, MissionPinSelection;
    std::shared_ptr<MapPin> lastCustomPinSelection, lastMissionPinSelection;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateEvery() override;

    void LoadMapPins();
    void MapSelectionChanged(const std::shared_ptr<MapPin>& pin);
    void initializeMap(bool firstZoom);
    void SetLabelsActive(bool state) const;
    void evidencePinAsCustomPinSelection(const std::shared_ptr<MapPin>& pin);
    void evidencePinAsMissionPinSelection(const std::shared_ptr<MapPin>& pin);

private:
    Routine UpdateAirspace(int qx, int qy);
    void ClearAirspaces();
    void PlaceIcon(int iconId, const MapPin& pin) const;
};

} // namespace torvane
