#pragma once

#include <string_view>

namespace torvane {

class Camera;
class MenuMaster;
class SceneObject;

/// Registers the map's pin templates under "kworld/menu/pins/", and the scene "worldmap", which shows the route
/// planner alone.
void RegisterMapContent();
/// Adds the route planner, the view "World", with its map, to a menu scene.
void AddMapViews(MenuMaster& menus);
/// Adds the in-flight map, which map mode shows, and the overhead view "Map" of the other flights.
void AddFlightMap(SceneObject& scene, MenuMaster& menus);
/// Adds the eye of the overhead view: high over the scene, looking straight down without perspective.
Camera& AddOverheadEye(SceneObject& scene, std::string_view name);

} // namespace torvane
