/*
 * Builds the in-flight map around the block held by the world manager and keeps two marker pins on
 * the chosen targets. UpdateEvery polls the world; a new block, or a change to or from the polar
 * map, runs initializeMap, which sets picture, centre and zoom before LoadMapPins rebuilds pins
 * and batches. That order matters, because pin positions are computed from the new centre. Picking
 * runs the other way: MapManager hands a tapped pin to MapSelectionChanged, which marks it and
 * passes its waypoint to navigation. Both markers are pins in MapManager's list, so its visibility
 * pass has the last word on them.
 */
#include "map/MapInGame.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "levels/Level.h"
#include "map/KQuadsRender.h"
#include "map/KW_Route.h"
#include "map/KW_WaypointRender.h"
#include "map/MapDetail.h"
#include "map/MapManager.h"
#include "map/MapMove.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/TargetTag.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {

namespace {

using Force = MapPin::ForceType;

// A smaller zoom value is a closer view. Pins given PointZoom have a window from 0.1 down to 0,
// while AllZooms opens the window at 2; FirstZoom is the view used when initializeMap is told to
// choose one.
constexpr float MarkerZoom = 0.04f, PointZoom = 0.1f, AllZooms = 2, FirstZoom = 0.2f;
/// Half-extents in the batches' space, where the map is 2 units to a block.
constexpr float AirportSquare = 0.0045f, IconSize = 0.0008f;
/// In front of the map.
constexpr float BatchLift = 0.01f;
/// Pixels of the block's image, 512 square, in one unit of the map's own space.
constexpr int BlockPixels = 512;
/// The icon of the points that the flight plan adds between its targets.
constexpr int RouteIcon = 2;

/// A target tag of an airport is named after it, with a suffix.
std::string_view IdentOfTag(std::string_view name) {
    // "ABCD_airport" gives "ABCD"; a name without the suffix comes back whole. The result is a
    // view into the argument, so the tag's name must outlive it.
    constexpr std::string_view Suffix = "_airport";
    if (name.ends_with(Suffix)) name.remove_suffix(Suffix.size());
    return name;
}

} // namespace

void MapInGame::OnCreate() {
    instance = this;
}

void MapInGame::OnStart() {
    // Inactive children are visited too, so parts switched on later already have the map's layer.
    Object().Visit(Search::IncludeInactive, [this](SceneObject& object) {
        // The labels on the screen's canvas keep their own layer.
        if (!object.Get<Label>()) object.Layer = MapLayer;
    });
}

void MapInGame::OnEnable() {
    UpdateEveryBase::OnEnable();
    // The two label objects are switched explicitly, in step with this behaviour being enabled or
    // disabled.
    SetLabelsActive(true);
}

void MapInGame::OnDisable() {
    SetLabelsActive(false);
    UpdateEveryBase::OnDisable();
}

void MapInGame::SetLabelsActive(bool state) const {
    if (m_Coordinates) m_Coordinates->SetActive(state);
    if (m_Selection) m_Selection->SetActive(state);
}

void MapInGame::UpdateEvery() {
    KW_WorldManager* world = KW_WorldManager::instance.Get();
    if (!world || !ActiveMapManager) return;
    if (currentCoordinate)
        currentCoordinate->Text = KW_Coordinate::FormatCoordinate(world->CurrentLatitude, world->CurrentLongitude);
    // The last values start at -1, so the first pass with a loaded block builds the map. Passing
    // false keeps the zoom that the player has set.
    if (world->QuadroX != lastQuadroX || world->QuadroY != lastQuadroY || world->Polar() != lastPolar)
        initializeMap(false);

    const StateManager* state = StateManager::ActiveStateManager.Get();
    const TargetTag* target = state ? state->MissionTarget.Get() : nullptr;
    // Without a mission target the method stops here, so an earlier mission mark is left as it is.
    if (!target) return;
    const std::string_view ident = IdentOfTag(target->Name);
    // This shortcut works for pins whose id is the full tag name. An airport pin carries the bare
    // ident, so it is searched for again, and evidencePinAsMissionPinSelection then returns early
    // on the same pin.
    if (lastMissionPinSelection && lastMissionPinSelection->Id == target->Name) return;
    const auto& pins = ActiveMapManager->Pins;
    const auto found =
        std::ranges::find_if(pins, [&](const auto& pin) { return pin->Id == target->Name || pin->Id == ident; });
    // A target with no pin in the present block takes the mark away; it returns once a rebuilt pin
    // list holds the target.
    if (found != pins.end()) evidencePinAsMissionPinSelection(*found);
    else if (lastMissionPinSelection) evidencePinAsMissionPinSelection(nullptr);
}

// Both the world manager and the map manager must exist, as neither is checked here. The last
// values are stored first, so UpdateEvery does not ask for the same rebuild again.
void MapInGame::initializeMap(bool firstZoom) {
    KW_WorldManager& world = *KW_WorldManager::instance;
    MapManager& map = *ActiveMapManager;
    lastQuadroX = world.QuadroX;
    lastQuadroY = world.QuadroY;
    lastPolar = world.Polar();
    // Set before the centre and the pins, because CalculateRelativePosition chooses its projection
    // by this flag.
    map.Polar = map.Move().Polar = lastPolar;

    if (auto* renderer = Map ? Map->Get<MeshRenderer>() : nullptr) {
        if (lastPolar) {
            renderer->Surface = world.MapCenterLatitude < 0 ? MapPolarSouthMaterial : MapPolarNorthMaterial;
        } else {
            renderer->Surface = MapMercatorMaterial;
            if (MapMercatorMaterial) MapMercatorMaterial->MainTexture = world.World;
        }
    }
    Log::Info("Map Center:{}{}", world.MapCenterLatitude, world.MapCenterLongitude);
    // The polar map is centred on the pole itself: at latitude 80 the centre becomes 90, at -80 it
    // becomes -90, with longitude 0 in both cases.
    const float latitude = lastPolar ? (world.CurrentLatitude < 0 ? -90.0f : 90.0f) : world.MapCenterLatitude;
    const float longitude = lastPolar ? 0 : world.MapCenterLongitude;
    map.Move().SetMapCenterStart(latitude, longitude);
    map.Move().UpdateBounds();
    map.ZoomImmediate(world.CurrentLatitude, world.CurrentLongitude, firstZoom ? FirstZoom : map.Move().Zoom());
    LoadMapPins();
    // The outlines are placed by pixels of the flat world picture, which has no meaning on the
    // polar map.
    if (lastPolar) ClearAirspaces();
    else StartRoutine(UpdateAirspace(lastQuadroX, lastQuadroY), "UpdateAirspace");
}

void MapInGame::ClearAirspaces() {
    for (const auto& holder : {Airspace00, Airspace10, Airspace01, Airspace11})
        if (holder) holder->Geometry = nullptr;
}

// Fills the four holders with the 2 x 2 quadros starting at qx, qy, one a frame, so that the loads
// do not all fall into a single frame. The quadro numbers are taken by value because the routine
// lives on after its caller has returned.
Routine MapInGame::UpdateAirspace(int qx, int qy) {
    const std::pair<Handle<MeshRenderer>, glm::ivec2> holders[] = {
        {Airspace00, {qx, qy}}, {Airspace10, {qx + 1, qy}}, {Airspace01, {qx, qy + 1}}, {Airspace11, {qx + 1, qy + 1}}};
    const MapMove& move = ActiveMapManager->Move();
    for (const auto& [holder, quadro] : holders) {
        if (!holder) continue;
        // The meshes lie in the planner's space, where the world is one unit across: here one unit is 512 pixels.
        holder->Object().SetLocalScale({16384.0f / BlockPixels, 10752.0f / BlockPixels, 1});
        // 8192 and 5376 are half of 16384 and 10752, the middle of the world picture. With a block
        // centre at pixel x 8704, the offset is (8192 - 8704) / 512 = -1 unit, so the mesh shifts
        // left and its matching part lies over the block.
        holder->Object().SetLocalPosition({(8192 - move.MapImageCenterStart.x) / BlockPixels,
                                           (5376 - move.MapImageCenterStart.y) / BlockPixels, -BatchLift});
        holder->Geometry = LoadAirspaces(MapDetail::LerpQuadroX(quadro.x), quadro.y);
        co_await WaitFrame();
    }
}

// Adds a point's icon to the waypoint batch. The place is converted through the airport batch's
// object, so both batches must share one transform for the icons to lie right.
void MapInGame::PlaceIcon(int iconId, const MapPin& pin) const {
    if (!WaypointRender || !AirportRender) return;
    const Vec3 at = ActiveMapManager->Move().Map1->Position() +
                    ActiveMapManager->CalculateRelativePosition(pin.Latitude, pin.Longitude);
    const Vec3 local = AirportRender->Object().InverseTransformPoint(at) + Vec3(0, 0, -BatchLift);
    WaypointRender->AddWayPoint(iconId, local, IconSize, IconSize);
}

void MapInGame::LoadMapPins() {
    KW_WorldManager* world = KW_WorldManager::instance.Get();
    if (!world || !ActiveMapManager) return;
    MapManager& map = *ActiveMapManager;
    // The area runs two quadros each way: from block 6, 6 it reaches to quadro 8, 8, matching the
    // 2 x 2 airspaces.
    const Rect area = KW_Coordinate::GetArea(KW_Coordinate::OfQuadro(world->QuadroX, world->QuadroY),
                                             KW_Coordinate::OfQuadro(world->QuadroX + 2, world->QuadroY + 2));
    const auto inArea = [&](const KW_Coordinate& c) { return area.Contains(c.Coordinate()); };
    KW_Main::Init();
    // HidePin erases from VisiblePins, hence the loop over a copy. The pins are hidden before the
    // list is cleared so that their scene objects go back to their pools or are destroyed.
    for (const auto& pin : std::vector(map.VisiblePins)) map.HidePin(*pin);
    map.Pins.clear();
    map.BatchedMarks.clear();

    // Both markers start hidden at 0, 0 and appear when one of the evidence methods gives them a
    // target.
    CustomPinSelection = std::make_shared<MapPin>("PINSELECTION", 0, 0, 0, MarkerZoom, 0, "", "", "PinSelectionInGame",
                                                  2, Force::ForceHide);
    MissionPinSelection = std::make_shared<MapPin>("MISSIONPINSELECTION", 0, 0, 0, MarkerZoom, 0, "", "",
                                                   "PinMissionTargetInGame", 2, Force::ForceHide);
    map.Pins.push_back(CustomPinSelection);
    map.Pins.push_back(MissionPinSelection);
    // These point at pins of the old list. Cleared, they let UpdateEvery find the mission pin
    // anew, while the picked one is restored at the end of this method.
    lastCustomPinSelection = lastMissionPinSelection = nullptr;
    if (AirportRender) AirportRender->Clear();
    if (WaypointRender) WaypointRender->Clear();
    // Holds the pins that a tap can pick. Airports and points are added to it; cities, the markers
    // and the own aircraft are not.
    auto group = std::make_shared<PinFixedGroupManager>(1, 360);

    if (!world->Polar()) {
        for (const auto& airport : KW_Main::Airports) {
            if (!inArea(*airport)) continue;
            auto pin = std::make_shared<MapPin>(airport->Ident, airport->Latitude, airport->Longitude, 0, AllZooms, 0,
                                                fmt::format("{}", airport->Ident), airport->Name, "RoutePoint", 0,
                                                Force::None, 0, airport);
            group->Add(pin);
            map.Pins.push_back(pin);
            if (AirportRender) {
                const Vec3 at =
                    map.Move().Map1->Position() + map.CalculateRelativePosition(airport->Latitude, airport->Longitude);
                const Vec3 local = AirportRender->Object().InverseTransformPoint(at) + Vec3(0, 0, -BatchLift);
                AirportRender->AddQuad(local, Vec3(-1, 0, 0) * AirportSquare, Vec3(0, 1, 0) * AirportSquare);
                // The mark is remembered with its half size in scene units, since MapManager keeps
                // names off these batched squares, which have no pin object to measure.
                map.BatchedMarks.push_back(*airport);
                map.BatchedMarkHalf = glm::abs(
                    Vec2(AirportRender->Object().TransformPoint(local + Vec3(AirportSquare, AirportSquare, 0)) - at));
            }
        }
        for (const KW_City& city : KW_Main::Cities)
            map.Pins.push_back(std::make_shared<MapPin>(std::string(MapPin::CITY_ID_PREFIX) + city.Name, city.Latitude,
                                                        city.Longitude, 0, AllZooms, 0, city.Name, "", "City", 1,
                                                        Force::None));
        // Flight plan points are added first and so draw on the icon budget first. Past 7000 a
        // point still gets its pin and can be tapped; it just has no batched icon.
        int icons = 0;
        const auto addPoint = [&](const std::shared_ptr<KW_Waypoint>& point, int iconId) {
            auto pin = std::make_shared<MapPin>(point->uid, point->Latitude, point->Longitude, 0, PointZoom, 0,
                                                point->Ident, std::string(point->Description()), "RoutePointWaypoint",
                                                0, Force::None, 0, point);
            group->Add(pin);
            map.Pins.push_back(pin);
            if (++icons <= IconBudget) PlaceIcon(iconId, *pin);
        };
        for (const auto& point : KW_Main::FlightPlan.points)
            if (inArea(*point) && point->uid.starts_with("GPSROUTE__")) addPoint(point, RouteIcon);
        for (KW_WorldPart& part : world->WorldParts)
            for (const auto& point : part.GetWaypoints()) addPoint(point, point->IconId());
    }
    // Also runs for the polar map, where nothing was added after Clear.
    if (AirportRender) AirportRender->BuildMesh();
    if (WaypointRender) WaypointRender->BuildMesh();
    map.pinFixedGroupManager = std::move(group);

    // The heading stays 0 when there is no active aircraft.
    float yaw = 0;
    if (Level::ActiveLevel && Level::ActiveLevel->ActiveAircraft)
        yaw = Level::ActiveLevel->ActiveAircraft->Object().EulerAngles().y;
    map.Pins.push_back(std::make_shared<MapPin>("me", world->CurrentLatitude, world->CurrentLongitude, yaw, AllZooms, 0,
                                                "me", "", "Aircraft", 0, Force::ShowAlways));
    // Needs the complete pin list, because this pass picks the pins that show.
    map.Refresh();
    if (Route) Route->DrawRoute();

    // The picked target stays marked: a waypoint goes by its uid, an airport by its ident, or by its built target tag.
    const KW_NavigationManager* navigation = KW_NavigationManager::instance.Get();
    if (!navigation) return;
    const auto waypoint = navigation->CurrentWaypoint();
    const TargetTag* tag = navigation->CurrentTargetTag();
    const auto found = std::ranges::find_if(map.Pins, [&](const auto& pin) {
        // A current waypoint decides alone; the target tag counts when there is none.
        if (waypoint) return pin->Id == waypoint->uid || (waypoint->isAirport() && pin->Id == waypoint->Ident);
        return tag && pin->Waypoint && pin->Waypoint->isAirport() && pin->Id == IdentOfTag(tag->Name);
    });
    // Marks the pin without going through MapSelectionChanged, which would set the waypoint in
    // navigation again.
    if (found != map.Pins.end()) evidencePinAsCustomPinSelection(*found);
}

void MapInGame::MapSelectionChanged(const std::shared_ptr<MapPin>& pin) {
    Log::Info("Selection:{}", pin->Id);
    evidencePinAsCustomPinSelection(pin);
    if (customNaviLabel) customNaviLabel->Text = pin->Title;
    // Pins without a waypoint are marked but leave the navigation target alone.
    if (KW_NavigationManager::instance && pin->Waypoint) KW_NavigationManager::instance->SetWaypoint(pin->Waypoint);
}

// Moves the player's mark to this pin, which must not be null.
void MapInGame::evidencePinAsCustomPinSelection(const std::shared_ptr<MapPin>& pin) {
    MapManager& map = *ActiveMapManager;
    if (lastCustomPinSelection) map.HidePin(*lastCustomPinSelection);
    lastCustomPinSelection = pin;
    pin->Force = Force::ShowAlways;
    pin->ZoomFrom = AllZooms;
    pin->ZoomTo = 0;
    // ShowPin leaves a pin that has an object untouched, so the object is given up here and the
    // visibility pass below sets up a new one.
    map.HidePin(*pin);
    if (customNaviLabel) customNaviLabel->Text = pin->Title;
    Log::Info("Custom selection {}", pin->Id);
    // When the pin is also the mission's target, the mission marker stands there alone.
    CustomPinSelection->Force = pin == lastMissionPinSelection ? Force::ForceHide : Force::ShowAlways;
    map.RefreshPin(*CustomPinSelection, pin->Coordinate());
    map.UpdatePinsVisibility();
    Log::Info("End Map In Game");
}

void MapInGame::evidencePinAsMissionPinSelection(const std::shared_ptr<MapPin>& pin) {
    // UpdateEvery may pass the same airport again and again; null goes on, to clear the mark.
    if (pin == lastMissionPinSelection && pin) return;
    MapManager& map = *ActiveMapManager;
    // A pin that the player has also picked keeps its object when the mission moves on.
    if (lastMissionPinSelection && lastMissionPinSelection != lastCustomPinSelection)
        map.HidePin(*lastMissionPinSelection);
    lastMissionPinSelection = pin;
    if (pin) {
        pin->Force = Force::ShowAlways;
        pin->ZoomFrom = AllZooms;
        pin->ZoomTo = 0;
        map.HidePin(*pin);
        MissionPinSelection->Force = Force::ShowAlways;
        map.RefreshPin(*MissionPinSelection, pin->Coordinate());
        // The mission marker takes precedence, so the player's marker on the same pin is hidden.
        if (pin == lastCustomPinSelection) {
            CustomPinSelection->Force = Force::ForceHide;
            map.RefreshPin(*CustomPinSelection, CustomPinSelection->Coordinate());
        }
    } else {
        // With no target the marker is hidden where it last stood.
        MissionPinSelection->Force = Force::ForceHide;
        map.RefreshPin(*MissionPinSelection, MissionPinSelection->Coordinate());
    }
    Log::Info("EvidencePinAsMission");
    map.UpdatePinsVisibility();
}

} // namespace torvane
