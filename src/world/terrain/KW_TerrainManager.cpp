/*
 * Lays tiles of the world's pixel grid around a place, and converts between scene metres, pixels
 * and degrees. A load runs in stages: the tiles, then the ground under the airfields, then the
 * links between neighbours. `Leave` shifts the grid by a tile or, when that would bring it too
 * near the block's edge, has the world loaded anew. The conversions start from the grid's first
 * tile, so their results change whenever the grid moves.
 */
#include "world/terrain/KW_TerrainManager.h"

#include "world/KW_WorldManager.h"
#include "world/WorldGrid.h"
#include "world/terrain/GroundTextures.h"
#include "world/terrain/KW_TerrainPart.h"

namespace torvane {
namespace {

/// The range that shifts keep the grid's corner in, which leaves a tile between the grid and the block's edge.
constexpr int LowestPxStart = 16, HighestPxStart = 448;
constexpr float ReloadInterval = 0.5f;
/// Seconds after a shift by which the recycled tiles have their airports.
constexpr float AirportsReady = 2;

Vec2 PixelOf(const KW_Coordinate& place) {
    return {WorldGrid::CalculatePixelFromLongitude(place.Longitude),
            WorldGrid::CalculatePixelFromLatitude(place.Latitude)};
}

KW_Coordinate CoordinateOf(Vec2 pixel) {
    return {WorldGrid::CalculateLongitudeFromPixel(pixel.x), WorldGrid::CalculateLatitudeFromPixel(pixel.y)};
}

glm::ivec2 BlockStart() {
    return {KW_WorldManager::instance->PxAbsQuadroStartX, KW_WorldManager::instance->PxAbsQuadroStartY};
}

} // namespace

// Tiles are numbered over the whole world, so the block's own start is taken off to get a pixel
// within the block.
glm::ivec2 KW_TerrainManager::PxStart() const {
    return FirstTile() * Tiles::Pixels - BlockStart();
}

void KW_TerrainManager::BeginLoad(const KW_Coordinate& place) {
    const glm::ivec2 tile = glm::floor(PixelOf(place) / float(Tiles::Pixels));
    // Taking off `Centre` turns the tile that holds the place into the grid's corner tile, which
    // puts the place in the middle tile.
    Arrange(tile - Centre, KW_WorldManager::instance->LatitudeHeight());
}

void KW_TerrainManager::LoadWorld(int pxStartX, int pxStartY) {
    Object().SetActive(true);
    // The integer division drops any remainder, so a corner between two tile boundaries moves to a
    // boundary.
    Arrange((BlockStart() + glm::ivec2(pxStartX, pxStartY)) / Tiles::Pixels, TileWidth);
    // The stages run here in one call rather than one a frame through `OnFrame`, so `FinishLoad`
    // takes no part.
    for (int stage = 0; stage <= LastStage(); ++stage) RunStage(stage);
}

// With nine tiles, stages 0 to 8 load them, 9 paints the airfields and 10 links the neighbours.
// The airfields wait for the tiles because they are gathered from all the parts.
void KW_TerrainManager::RunStage(int stage) {
    if (stage == 0) HoldTextures();
    if (stage < TileCount) LoadTile(stage);
    else if (stage < LastStage()) setSplats();
    else setNeighbors();
}

void KW_TerrainManager::HoldTextures() {
    std::vector<std::shared_ptr<Texture>> needed;
    for (const KW_WorldPart& part : KW_WorldManager::instance->WorldParts) {
        for (int kind = 0; kind < GroundKinds; ++kind) {
            needed.push_back(GroundTextures::Of(GroundKind(kind), part.TextureSet));
            needed.back()->Preload();
        }
    }
    // The old list is released only now, so its pictures stay held while the new ones are fetched.
    textures = std::move(needed);
}

void KW_TerrainManager::setSplats() {
    const auto parts = Object().GetAllInChildren<KW_TerrainPart>();
    std::vector<const KW_TerrainPart::Airfield*> airfields;
    for (const KW_TerrainPart* part : parts)
        for (const auto& airfield : part->Airfields) airfields.push_back(&airfield);
    // Each part receives the airfields of all the parts, not only its own, so one can be painted
    // across a tile border. The pointers lead into the parts' own lists, which must not change
    // until this loop ends.
    for (KW_TerrainPart* part : parts) part->StampAirfields(airfields);
}

KW_Coordinate KW_TerrainManager::Locate(Vec3 aircraft) {
    return CoordinateOf(CentrePixel() + Horizontal(aircraft) / TileWidth * float(Tiles::Pixels));
}

Vec2 KW_TerrainManager::AircraftPlaceAt(const KW_Coordinate& place) const {
    const Vec2 pixels = PixelOf(place) - CentrePixel();
    // The inverse of `Locate`. The remainder takes the shorter way round the world: a difference
    // of `Width` - 10 pixels becomes -10, so a place just across the date line comes out close by.
    return Vec2(std::remainder(pixels.x, float(WorldGrid::Width)), pixels.y) * TileWidth / float(Tiles::Pixels);
}

Vec2 KW_TerrainManager::WorldPositionFromCoords(const KW_Coordinate& place) const {
    const Vec2 degrees = place.Coordinate() - CoordinateOf(CentrePixel()).Coordinate();
    // Works in degrees where `AircraftPlaceAt` works in pixels, so the two can differ for the same
    // place. A difference of 359 degrees of longitude counts as -1, and the scale to the north is
    // the one at the place's latitude.
    return {std::remainder(degrees.x, 360.0f) * TileWidth / KW_WorldPart::EquatorTileSize * Tiles::MeanDegree,
            degrees.y * Tiles::MetresPerDegree(place.Latitude).y};
}

void KW_TerrainManager::Leave(glm::ivec2 direction) {
    KW_WorldManager& world = *KW_WorldManager::instance;
    const glm::ivec2 next = PxStart() + direction * Tiles::Pixels;
    // The clamp tests both axes at once: a corner of (460, 100) becomes (448, 100), differs, and
    // leads to a new load instead of a shift. `OnStep` keeps the coordinates passed here up to
    // date.
    if (next != glm::clamp(next, LowestPxStart, HighestPxStart))
        return world.LoadWorld(world.CurrentLatitude, world.CurrentLongitude);

    RefreshTextureSet();
    Shift(direction, ReloadInterval);
    CallAfter("setSplats", AirportsReady, [this] { setSplats(); });
}

// All the ground in sight changes together: a border between two sets would be a straight line across the land.
void KW_TerrainManager::RefreshTextureSet() {
    KW_WorldManager& world = *KW_WorldManager::instance;
    // Read before the refresh, which may change it; an unchanged set spares every tile a reinstall
    // of its layers.
    const int before = world.CurrentTextureSet();
    world.RefreshTerrainsSizeAndTextureSet();
    if (world.CurrentTextureSet() == before) return;
    for (TileSurface* surface : Object().GetAllInChildren<TileSurface>()) surface->InstallLayers();
}

} // namespace torvane
