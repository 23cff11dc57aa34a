/*
 * Keeps the world around the current position loaded. LoadWorld stores the position, empties the
 * lists and picks a mode: polar beyond the grid, otherwise a block of two by two quadros with
 * standard or high-detail terrain. The terrain manager of that mode then does the loading and
 * converts coordinates to world positions. Each step checks whether a zone was entered or left,
 * unless a load is running, and moves the sky to the current position. When the origin shifts,
 * aircraft, camera and air elements are moved together.
 */
#include "world/KW_WorldManager.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"
#include "navigation/KW_NavigationManager.h"
#include "navigation/TargetTag.h"
#include "world/TryInstantiate.h"
#include "world/WorldGrid.h"
#include "world/sky/Sky.h"
#include "world/terrain/KW_TerrainManagerPolar.h"

namespace torvane {
namespace {

using WorldGrid::QuadroPixels;

constexpr int BlockQuadros = 2;

/// Into [-180, 180).
float WrappedLongitude(float longitude) {
    // The remainder can be either 180 or -180 at the seam, so 180 is folded to -180. For example,
    // 190 becomes -170.
    const float wrapped = std::remainder(longitude, 360.0f);
    return wrapped == 180 ? -180 : wrapped;
}

/// The first of the two quadros that have a pixel in their inner half.
int FirstQuadroAround(float pixel) {
    // Keeps the position at least half a quadro from the edge of the block: at 3.7 quadros the
    // block is 3 and 4, at 3.3 it is 2 and 3. At 0.2 the result is -1, which is why it rounds down
    // and not towards zero.
    return FloorToInt(pixel / QuadroPixels - 0.5f);
}

// The event hands its listeners the pointer to fill in; it stays null when none does, and the
// terrain is then given null.
IUpdateProgress* ShowLoadingView() {
    IUpdateProgress* progress = nullptr;
    KW_WorldManager::TerrainLoadStarted.Raise(progress);
    return progress;
}

SceneObject& FlownAircraft() {
    return Level::ActiveLevel->ActiveAircraft->Object();
}

} // namespace

void KW_WorldManager::OnCreate() {
    // A second manager switches itself off and leaves the first one as the instance.
    if (instance) return SetEnabled(false);
    instance = this;
    KW_Main::Init();
}

void KW_WorldManager::OnStep(float /*dt*/) {
    // Skipped during a load, so that a zone change cannot start another load on top of it.
    if (!IsLoading()) CheckZones();
    MoveSkyHere();
}

void KW_WorldManager::MoveSkyHere() const {
    Sky::Instance->Latitude = CurrentLatitude;
    Sky::Instance->Longitude = CurrentLongitude;
}

// Inside a zone this asks whether the position has left it, elsewhere whether it has entered one.
// Both cases end in the same reload, because LoadWorld chooses the mode itself. CurrentZoneHD is
// set whenever the mode is HD, since LoadWorld selects HD only with a zone.
void KW_WorldManager::CheckZones() {
    if (TerrainMode == KW_TerrainMode::None) return;
    const bool inZone = TerrainMode == KW_TerrainMode::HD;
    if (inZone ? !CurrentZoneHD->CheckOut(CurrentLatitude, CurrentLongitude) : !ZoneHere()) return;
    Log::Info("{}", inZone ? "Checkout" : "Checkin");
    LoadWorld(CurrentLatitude, CurrentLongitude);
}

std::optional<KW_ZoneHD> KW_WorldManager::ZoneHere() const {
    // Beyond the grid a load never enters a zone, so one that was found there would be loaded for ever.
    if (std::abs(CurrentLatitude) > PolarLatitude) return std::nullopt;
    for (const KW_ZoneHD& zone : KW_Main::ZoneHDs)
        if (zone.CheckIn(CurrentLatitude, CurrentLongitude)) return zone;
    return std::nullopt;
}

void KW_WorldManager::LoadWorld(float latitude, float longitude) {
    CurrentLatitude = latitude;
    CurrentLongitude = WrappedLongitude(longitude);
    PoleHeading = 0;
    // Points into WorldParts, so it is reset before that list is emptied.
    CurrentWorldPart = nullptr;
    WorldParts.clear();
    Airports.clear();
    Buildings.clear();
    Weathers.clear();
    Waypoints.clear();
    // ZoneHere reads the current position, which therefore has to be stored first.
    CurrentZoneHD = ZoneHere();
    MoveSkyHere();

    if (std::abs(latitude) > PolarLatitude) {
        MapCenterLongitude = 0;
        // The polar map is centred on the pole itself, 90 or -90 by the sign of the latitude.
        MapCenterLatitude = 90 * Sign(latitude);
        LoadTerrain(KW_TerrainMode::Polar);
    } else {
        LoadBlock();
        LoadTerrain(CurrentZoneHD ? KW_TerrainMode::HD : KW_TerrainMode::Standard);
    }
}

void KW_WorldManager::LoadBlock() {
    // The column is not clamped and can be -1 just east of longitude -180. The row is clamped so
    // that both rows of the block exist.
    QuadroX = FirstQuadroAround(WorldGrid::CalculatePixelFromLongitude(CurrentLongitude));
    QuadroY = std::clamp(FirstQuadroAround(WorldGrid::CalculatePixelFromLatitude(CurrentLatitude)), 0,
                         WorldGrid::QuadroRows - BlockQuadros);
    Log::Info("Load world at qx:{} qy:{}", QuadroX, QuadroY);
    PxAbsQuadroStartX = QuadroX * QuadroPixels;
    PxAbsQuadroStartY = QuadroY * QuadroPixels;
    // One quadro past the start is the corner that all four quadros share. For column 33 that is
    // the start of column 34, longitude 11.25.
    MapCenterLongitude = WorldGrid::CalculateLongitudeFromPixel(float(PxAbsQuadroStartX + QuadroPixels));
    MapCenterLatitude = WorldGrid::CalculateLatitudeFromPixel(float(PxAbsQuadroStartY + QuadroPixels));

    // One quadro more on every side, since the view reaches beyond the block.
    Heights = WorldHeights({QuadroX - 1, QuadroY - 1}, BlockQuadros + 2);
    World = std::make_shared<Texture>(Heights.Crop({PxAbsQuadroStartX, PxAbsQuadroStartY}, BlockQuadros * QuadroPixels),
                                      Texture::Options{.Repeat = false, .Mipmaps = false});
    for (int column = 0; column < BlockQuadros; ++column)
        for (int row = 0; row < BlockQuadros; ++row) AddWorldPart(QuadroX + column, QuadroY + row);
    // Runs after all parts are added, so that the one under the position can be found.
    RefreshTerrainsSizeAndTextureSet();

    // The plan's points are added wherever they lie, not only within the block. The comparison is
    // by shared pointer, so an airport that AddWorldPart already listed is not listed twice, while
    // separate records with equal idents both stay.
    for (const auto& point : KW_Main::FlightPlan.points)
        if (std::ranges::find(Waypoints, point) == Waypoints.end()) Waypoints.push_back(point);
}

// An airport goes into two lists, as an airport and as a waypoint; the same record is shared by
// both.
void KW_WorldManager::AddWorldPart(int quadroX, int quadroY) {
    const KW_WorldPart& part = WorldParts.emplace_back(quadroX, quadroY, settings);
    const auto inPart = [&](const KW_Coordinate& place) { return part.Contains(place); };
    for (const auto& airport : KW_Main::Airports) {
        if (!inPart(*airport)) continue;
        Airports.push_back(airport);
        Waypoints.push_back(airport);
    }
    std::ranges::copy_if(KW_Main::Buildings, std::back_inserter(Buildings), inPart);
    std::ranges::copy_if(KW_Main::Weathers, std::back_inserter(Weathers), inPart);
}

// Picks the reports for the loaded parts again without touching the terrain. Near a pole there are
// no parts, so the list ends up empty.
void KW_WorldManager::RefreshWeathers() {
    Weathers.clear();
    for (const KW_WorldPart& part : WorldParts)
        std::ranges::copy_if(KW_Main::Weathers, std::back_inserter(Weathers),
                             [&](const KW_Coordinate& place) { return part.Contains(place); });
}

void KW_WorldManager::LoadTerrain(KW_TerrainMode mode) {
    // ActiveTerrain depends on TerrainMode, so the old terrain must be unloaded before the mode
    // changes.
    if (KW_TerrainManagerBase* previous = ActiveTerrain()) previous->Unload();
    TerrainMode = mode;
    ActiveTerrain()->LoadWorld(ShowLoadingView());
}

KW_TerrainManagerBase* KW_WorldManager::ActiveTerrain() const {
    switch (TerrainMode) {
    case KW_TerrainMode::Standard: return TerrainManager;
    case KW_TerrainMode::Polar: return TerrainManagerPolar;
    case KW_TerrainMode::HD: return TerrainManagerHD;
    default: return nullptr;
    }
}

bool KW_WorldManager::IsLoading() const {
    return ActiveTerrain() && ActiveTerrain()->IsLoading;
}

float KW_WorldManager::LatitudeHeight() const {
    if (Polar()) return KW_TerrainManagerPolar::TileSize;
    // Zero stands for no value: high-detail terrain, no terrain, or a position outside the parts.
    return TerrainMode == KW_TerrainMode::Standard && CurrentWorldPart ? CurrentWorldPart->LatitudeHeight : 0;
}

void KW_WorldManager::RefreshTerrainsSizeAndTextureSet() {
    const auto found = std::ranges::find_if(WorldParts, [&](auto& part) { return part.Contains(CurrentCoordinate()); });
    CurrentWorldPart = found != WorldParts.end() ? &*found : nullptr;
}

// The altitude is passed through as the height. Without terrain the place is the world origin,
// horizontally.
Vec3 KW_WorldManager::WorldPositionFromCoords(float latitude, float longitude, float altitude) const {
    const Vec2 place = ActiveTerrain() ? ActiveTerrain()->WorldPositionFromCoords({longitude, latitude}) : Vec2();
    return {place.x, altitude, place.y};
}

void KW_WorldManager::MoveWorldAirsDelta(Vec3 delta) {
    // An aircraft that hangs from another object is left to its parent and not shifted here.
    if (!FlownAircraft().Parent()) ChangeAircraftPosition(FlownAircraft().Position() + delta);
    Level::ActiveLevel->CameraGroup->Shift(delta);
    for (SceneObject* element : Airs->Children()) element->Shift(delta);
    Graphics::ShiftWorld(delta);
}

// The remembered positions move by the same amount, so the jump does not look like flight. With
// the aircraft at 5000 and its last position at 4990, a move of -5000 gives 0 and -10, still 10
// apart.
void KW_WorldManager::ChangeAircraftPosition(Vec3 position) {
    const Vec3 move = position - FlownAircraft().Position();
    FlownAircraft().Shift(move);
    Level::ActiveLevel->ActiveAircraft->lastPosition += move;
    StateManager::ActiveStateManager->lastAircraftPosition += move;
}

// Moves the world so that the aircraft stands where the terrain wants the current coordinate;
// heights do not change. It needs an active terrain.
void KW_WorldManager::Repos() {
    const Vec2 move = ActiveTerrain()->AircraftPlaceAt(CurrentCoordinate()) - Horizontal(FlownAircraft().Position());
    MoveWorldAirsDelta({move.x, 0, move.y});
}

// The ident serves as the object's name and as the key against duplicates: a second call with the
// same ident does nothing while the first object is listed.
void KW_WorldManager::AddAirElement(const KW_Waypoint& element, std::string_view resourceName, bool isVisibleInRadar,
                                    float altitude) {
    constexpr float AboveAllGround = 10'000;
    const auto isNamesake = [&](const SceneObject* object) { return object && object->Name == element.Ident; };
    if (std::ranges::any_of(InstantiatedElements, isNamesake)) return;

    Vec3 position = WorldPositionFromCoords(element.Latitude, element.Longitude, AboveAllGround);
    // The ray starts 10,000 up and is twice as long, so it finds ground down to -10,000. The
    // altitude counts from there: 200 over ground at 73 gives 273. Without a hit it counts from
    // zero.
    const auto ground = Physics::Raycast({position, -AxisY}, 2 * AboveAllGround, MaskOf(Layers::Ground));
    position.y = altitude + (ground ? ground->Point.y : 0);
    SceneObject* object = TryInstantiate(resourceName, *Airs, position);
    if (!object) return;
    object->Name = element.Ident;
    // Listed before the tag is looked for, so an object without a tag also blocks a duplicate and
    // can be removed.
    InstantiatedElements.emplace_back(object);

    auto* tag = object->GetInChildren<TargetTag>();
    if (!tag) return Log::Error("{} has no target tag", resourceName);
    tag->Name = element.Ident;
    tag->IsWaypoint = isVisibleInRadar;
    if (KW_NavigationManager::instance) KW_NavigationManager::instance->TargetTags.emplace_back(tag);
}

// Only forgets the element and does not destroy it. Entries whose object is gone are dropped along
// the way.
void KW_WorldManager::RemoveElement(const SceneObject& element) {
    std::erase_if(InstantiatedElements, [&](const SceneObject* object) { return !object || object == &element; });
}

} // namespace torvane
