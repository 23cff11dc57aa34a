#pragma once

#include "menus/framework/MenuView.h"

#include <memory>

namespace torvane {

class AirportPopUp;
class KW_WaypointRender;
class Label;
class MapManager;
class MapPin;

/// The route planner, the menu view "World": the whole world on the wrapping map with its cities, every airport and
/// the route of the user's flight plan, which a tap on an airport and its card extend or shorten. Confirm stores the
/// plan; Back forgets what was not confirmed.
class MenuViewWorld : public MenuView {
public:
    static constexpr float NauticalMilesPerKm = 0.54f;

    Handle<SceneObject> Map1;    ///< The map copy that the icons are placed by.
    Handle<SceneObject> MapRoot; ///< Shown with the view.
    Handle<MapManager> mapManager;
    Handle<KW_WaypointRender> waypointMap;
    Handle<AirportPopUp> airportPopup;
    Handle<SceneObject> confirmButton, resetButton;
    Handle<Label> LblTotalDistance;
    std::shared_ptr<MapPin> pinSelector;

    void OnCreate() override;
    void InitView() override;
    void CloseView() override;
    void Back() override;

    void Reset();
    void Confirm();
    void AddToRoute(const std::shared_ptr<MapPin>& pin);
    void RemoveFromRoute(const std::shared_ptr<MapPin>& pin);
    void MapSelectionChanged(const std::shared_ptr<MapPin>& pin);

    void LoadDefaultMapPins();
    void BuildRoute();

private:
    void ShowConfirm() const;
    /// The map covers the whole screen: the scene's cameras below it need not draw meanwhile.
    void CoverCameras(bool cover);

    std::vector<Handle<class Camera>> coveredCameras;
};

} // namespace torvane
