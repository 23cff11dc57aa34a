/*
 * Lets the player edit a flight plan on the world map. InitView sets up the world data, fills the
 * map with a selection marker, cities and airports, and ends in BuildRoute, which matches the
 * route's pins, icons and total distance to the plan. AddToRoute, RemoveFromRoute and Reset change
 * the plan first and then call BuildRoute, so the plan is the source and the pins only mirror it.
 * Confirm saves the plan and goes back, while Back reloads what was last saved.
 */
#include "map/MenuViewWorld.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "map/AirportPopUp.h"
#include "map/KW_WaypointRender.h"
#include "map/MapManager.h"
#include "map/MapMove.h"
#include "map/MapPin.h"
#include "menus/framework/MenuMaster.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane {

namespace {

using Force = MapPin::ForceType;

/// Zooms: airports and the selection show below the first, a route's waypoints below the second.
constexpr float AirportZoom = 0.04f, RouteWaypointZoom = 0.25f, CityZoom = 2;
/// Where the planner opens.
constexpr float OpeningZoom = 0.2f;
/// Half-extents of a route waypoint's icon, in scene units.
constexpr float IconWidth = 0.01640625f, IconHeight = 0.025f;
// Counts waypoints, not the three icons drawn for each. A waypoint beyond it gets no icon but
// still gets its pin.
constexpr int IconBudget = 4999;
/// The icons lie before the map and the route line.
constexpr float IconLift = 5.5f;
constexpr std::string_view FlightSimulatorEntry = "0601";

constexpr const char* InterruptedFlightKeys[] = {
    "ContinueData_Aircraft", "ContinueData_Latitude",    "ContinueData_Longitude",   "ContinueData_Altitude",
    "ContinueData_Heading",  "ContinueData_InitialFuel", "ContinueData_FuelLeft",    "ContinueData_CurrentStep",
    "ContinueData_Speed",    "ContinueData_LevelTime",   "ContinueData_Start_Ident", "ContinueData_End_Ident",
    "FLIGHTPLANE_SAVEPOINT"};

// The first test wins, so a route of one point is a start and not an end. With three points the
// indices 0, 1 and 2 give start, middle and end.
std::string TemplateFor(std::size_t index, std::size_t count) {
    if (index == 0) return "RoutePointStart";
    return index + 1 == count ? "RoutePointEnd" : "RoutePointMiddle";
}

} // namespace

void MenuViewWorld::OnCreate() {
    Listen<std::shared_ptr<MapPin>>("MapSelectionChanged",
                                    [this](const std::shared_ptr<MapPin>& pin) { MapSelectionChanged(pin); });
}

void MenuViewWorld::InitView() {
    MenuView::InitView();
    if (MapRoot) MapRoot->SetActive(true);
    CoverCameras(true);
    // Must run before the plan and the airports are read below.
    KW_Main::Init();
    KW_FlightPlan& plan = KW_Main::FlightPlan;
    // An existing route makes its first airport the current one, so a requested opening zoom goes
    // to the start of the route.
    if (!plan.targets.empty()) Master::CurrentAirport = plan.targets.front()->Ident;
    const auto airport = KW_Main::getAirport(Master::CurrentAirport);

    LoadDefaultMapPins();
    // The request is cleared only once it has been carried out; without an airport or a map it
    // waits for a later opening.
    if (Master::requestAutoSetMap && airport && mapManager) {
        mapManager->Zoom(airport->Latitude, airport->Longitude, OpeningZoom);
        Master::requestAutoSetMap = false;
    }
    if (mapManager) {
        mapManager->baseDistanceForClick = 30;
        mapManager->variabileDistanceForClick = 300;
    }
    if (resetButton) resetButton->SetActive(true);
    if (airportPopup) airportPopup->Hide();
}

void MenuViewWorld::CloseView() {
    CoverCameras(false);
    if (MapRoot) MapRoot->SetActive(false);
    MenuView::CloseView();
}

void MenuViewWorld::CoverCameras(bool cover) {
    if (!cover) {
        // A camera may have gone with its scene while the map was open, hence the check on each
        // handle.
        for (const auto& camera : coveredCameras)
            if (camera) camera->SetEnabled(true);
        coveredCameras.clear();
        return;
    }
    // A filled list means the cameras are off already, so opening twice without closing leaves it
    // as it is.
    if (!mapManager || !coveredCameras.empty()) return;
    const Camera& map = mapManager->MapCamera();
    // Takes only enabled cameras that draw to the whole screen beneath the map. With the map at
    // depth 5, a full-screen camera at depth 3 goes off, while one at depth 7, one with a render
    // target or one filling half the screen stays on. Cameras that were off before are not
    // recorded, so CoverCameras(false) does not turn them on.
    for (Camera* camera : Scene::FindAllOfType<Camera>())
        if (camera->Enabled() && camera->Depth < map.Depth && !camera->Target &&
            camera->Viewport == Rect{{0, 0}, {1, 1}}) {
            camera->SetEnabled(false);
            coveredCameras.emplace_back(camera);
        }
}

// Builds the pins from nothing. The route comes last because BuildRoute looks up the airports'
// labels by ident to hide those on the route.
void MenuViewWorld::LoadDefaultMapPins() {
    if (confirmButton) confirmButton->SetActive(false);
    if (!mapManager) return;
    MapManager& map = *mapManager;
    map.ClearPins();

    pinSelector =
        std::make_shared<MapPin>("PINSELECTION", 0, 0, 0, AirportZoom, 0, "", "", "PinSelection", 2, Force::ForceHide);
    // The marker is also kept in pinSelector, so that a selection can move this one pin about
    // instead of making a new one.
    map.Pins.push_back(pinSelector);
    for (const KW_City& city : KW_Main::Cities)
        map.Pins.push_back(std::make_shared<MapPin>(std::string(MapPin::CITY_ID_PREFIX) + city.Name, city.Latitude,
                                                    city.Longitude, 0, CityZoom, 0, city.Name, "", "CityBlack", 0,
                                                    Force::None));
    // Only airports join this group; cities, the marker and route points cannot be found through
    // it.
    auto group = std::make_shared<PinFixedGroupManager>(10, 360);
    for (const auto& airport : KW_Main::Airports) {
        auto pin = std::make_shared<MapPin>(airport->Ident, airport->Latitude, airport->Longitude, airport->Orientation,
                                            AirportZoom, 0, airport->Ident, airport->Name, "AirportLabel", 1,
                                            Force::DontMatchColliding, 0, airport);
        group->Add(pin);
        // The group has taken its copy of the pointer by now; moving it any earlier would hand the
        // group an empty one.
        map.Pins.push_back(std::move(pin));
    }
    map.pinFixedGroupManager = std::move(group);
    BuildRoute();
}

// Updates the pins in place: those still on the route are reused, new ones added and the rest
// removed. It can therefore run after every change to the plan without reloading cities and
// airports.
void MenuViewWorld::BuildRoute() {
    if (!mapManager) return;
    MapManager& map = *mapManager;
    auto& pins = map.Pins;
    // Both lists start with every candidate, and the loop strikes out those the plan still needs.
    // What is left belongs to points no longer on the route. The prefix ROUTE covers airports as
    // well as waypoints, whose ids begin with ROUTEPOINT.
    std::vector<std::shared_ptr<MapPin>> stale, hiddenLabels;
    for (const auto& pin : pins) {
        if (pin->Id.starts_with("ROUTE")) stale.push_back(pin);
        if (pin->ResourceName == "AirportLabel" && pin->Force == Force::ForceHide) hiddenLabels.push_back(pin);
    }
    if (waypointMap) waypointMap->Clear();
    int icons = 0;
    const auto& points = KW_Main::FlightPlan.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const KW_Waypoint& point = *points[i];
        const std::string resource = TemplateFor(i, points.size());
        if (!point.isAirport()) {
            if (++icons <= IconBudget && waypointMap && Map1) {
                const Vec3 at = Map1->Position() + map.CalculateRelativePosition(point.Latitude, point.Longitude);
                // The icon is drawn three times, at its place and 4 units to either side, so that
                // it also shows on the neighbouring copies of the wrapping map.
                for (const float shift : {0.0f, 4.0f, -4.0f}) {
                    const Vec3 local = waypointMap->Object().InverseTransformPoint(at + Vec3(shift, 0, 0));
                    waypointMap->AddWayPoint(point.IconId(), local + Vec3(0, 0, -IconLift), IconWidth, IconHeight);
                }
            }
            // The id uses the index where this waypoint first occurs. If ABC stands at 2 and again
            // at 7, both give ROUTEPOINTABC2 and share one pin.
            const auto first = std::ranges::find(points, points[i]);
            const std::string id = fmt::format("ROUTEPOINT{}{}", point.Ident, first - points.begin());
            if (auto existing = map.FindPin(id)) std::erase(stale, existing);
            else
                pins.push_back(std::make_shared<MapPin>(id, point.Latitude, point.Longitude, 0, RouteWaypointZoom, 0,
                                                        point.Ident, std::string(point.Description()),
                                                        "RoutePointWaypoint", 3, Force::DontMatchColliding));
            continue;
        }
        // An airport's id has no index, so one visited twice has a single route pin, with the look
        // of its last place in the route.
        const std::string id = "ROUTE" + point.Ident;
        if (auto existing = map.FindPin(id)) {
            Log::Info("Aeroporto Esiste già");
            // A reused airport may have a new role: the former end turns from RoutePointEnd into
            // RoutePointMiddle once another airport follows it.
            existing->ResourceName = resource;
            map.HidePin(*existing);
            // A reused pin may stand where the plan was before it was routed again.
            existing->SetCoordinate(point.Coordinate());
            std::erase(stale, existing);
            // The label stays hidden, as the route pin already shows this airport.
            if (auto label = map.FindPin(point.Ident)) std::erase(hiddenLabels, label);
        } else {
            if (i == 0) Log::Info("Route starts at {}", point.Ident);
            pins.push_back(std::make_shared<MapPin>(id, point.Latitude, point.Longitude, 0, AirportZoom, 0, point.Ident,
                                                    std::string(point.Description()), resource, 2, Force::ShowAlways));
            if (auto label = map.FindPin(point.Ident)) {
                // The route pin takes the place of the airport's ordinary label, which would
                // otherwise stand on the same spot.
                label->Force = Force::ForceHide;
                std::erase(hiddenLabels, label);
            }
        }
    }
    // The mesh is built once, after the loop has added all the icons.
    if (waypointMap) waypointMap->BuildMesh();
    // Each pin is hidden before it leaves the list; the pointer in stale keeps it alive until
    // then.
    for (const auto& pin : stale) {
        map.HidePin(*pin);
        std::erase(pins, pin);
    }
    // Airports that left the route get back the setting that LoadDefaultMapPins gave them.
    for (const auto& label : hiddenLabels) label->Force = Force::DontMatchColliding;
    ShowConfirm();
    map.Object().Send("RouteChanged");
    // The plan's distance is in kilometres: 100 km becomes 54 nautical miles, shown with one
    // decimal in the format of the app's culture.
    if (LblTotalDistance)
        LblTotalDistance->Text =
            Master::AppCulture.Format(KW_Main::FlightPlan.TotalDistance * NauticalMilesPerKm, "#,##0.0") + " nm";
}

void MenuViewWorld::ShowConfirm() const {
    if (confirmButton) confirmButton->SetActive(!KW_Main::FlightPlan.targets.empty());
}

void MenuViewWorld::MapSelectionChanged(const std::shared_ptr<MapPin>& pin) {
    if (!mapManager || !pinSelector || !pin) return;
    // A second tap on the pin whose card is open closes the card and hides the marker. A tap on
    // another pin moves both to it.
    if (pinSelector->Force == Force::ShowAlways && airportPopup && airportPopup->pin == pin) {
        pinSelector->Force = Force::ForceHide;
        mapManager->RefreshPin(*pinSelector, pin->Coordinate());
        airportPopup->Hide();
        return;
    }
    pinSelector->Force = Force::ShowAlways;
    mapManager->RefreshPin(*pinSelector, pin->Coordinate());
    if (airportPopup) airportPopup->ShowAirport(pin);
}

void MenuViewWorld::AddToRoute(const std::shared_ptr<MapPin>& pin) {
    Log::Info("Add Airport {}", pin->Id);
    Master::CurrentAirport = pin->Id;
    KW_FlightPlan& plan = KW_Main::FlightPlan;
    // The same airport cannot follow itself, but it may return later: after A, B a further B is
    // ignored, while A is added. The airport becomes the current one either way.
    if (!plan.targets.empty() && plan.targets.back()->Ident == pin->Id) return;
    plan.AddTarget(KW_Main::getAirport(pin->Id));
    BuildRoute();
    if (mapManager) mapManager->Object().Send("RouteChanged");
}

void MenuViewWorld::RemoveFromRoute(const std::shared_ptr<MapPin>& pin) {
    Log::Info("Remove Airport {}", pin->Id);
    // The pins are rebuilt only if the plan reports that it removed something.
    if (KW_Main::FlightPlan.RemoveAirport(pin->Id)) BuildRoute();
}

void MenuViewWorld::Reset() {
    Log::Info("RESET");
    if (pinSelector && mapManager) {
        pinSelector->Force = Force::ForceHide;
        // The marker is refreshed where it stands, since only its visibility has changed.
        mapManager->RefreshPin(*pinSelector, pinSelector->Coordinate());
    }
    if (airportPopup) airportPopup->Hide();
    KW_Main::FlightPlan.Reset();
    BuildRoute();
}

void MenuViewWorld::Confirm() {
    // Hidden while the plan is empty; a stray call changes nothing.
    KW_FlightPlan& plan = KW_Main::FlightPlan;
    if (plan.targets.empty()) return;
    Master::CurrentAirport = plan.targets.front()->Ident;
    // Forgets the stored state of an interrupted flight, so that it cannot be continued against
    // the new plan.
    for (const char* key : InterruptedFlightKeys) Settings::Delete(key);
    if (const auto entry = PlayBox::Find(FlightSimulatorEntry)) {
        // The text's key is the level name followed by ButtonDescr, and the same text serves the
        // button and the box.
        const std::string text = Localization::Get(fmt::format("{}ButtonDescr", entry->levelName));
        entry->ButtonDescription = text;
        entry->BoxDescription = text;
    }
    // Saving comes before leaving, because this view's Back loads the stored plan and would
    // discard unsaved changes.
    KW_Main::UserFlightPlan.SaveData();
    if (MenuMaster::instance) MenuMaster::instance->Back();
}

void MenuViewWorld::Back() {
    // With nothing stored, the stored plan is the empty one.
    if (!KW_Main::UserFlightPlan.LoadData()) KW_Main::UserFlightPlan.Reset();
    MenuView::Back();
}

} // namespace torvane
