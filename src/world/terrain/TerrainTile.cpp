/*
 * Takes a tile through its load in a fixed order: shape, layers, elements, paint. Then either runs
 * the next step at once or schedules it, depending on which LoadTerrain began the load. Both
 * overloads unload first, which cancels pending steps, so an earlier load can't carry on into the
 * new one.
 */
#include "world/terrain/TerrainTile.h"

#include "game/quality/QualitySet.h"
#include "world/KW_WorldManager.h"
#include "world/terrain/ScatterClouds.h"
#include "world/terrain/TileGrid.h"

namespace torvane {
namespace {

constexpr float StepInterval = 0.1f;
constexpr float CloudHeight = 3200;
constexpr float FewestClouds = 20, MostClouds = 30; ///< Under an overcast sky.

} // namespace

void TerrainTile::InitTerrain() const {
    if (QualitySet::GlobalLevel <= 1) return;
    ScatterClouds(*CloudsTransform, FewestClouds, MostClouds, {{}, Vec2(TerrainManager->TileWidth)}, CloudHeight);
}

void TerrainTile::LoadTerrain(glm::ivec2 offset) {
    Unload();
    asyncLoadMode = false;
    LoadTerrainStep1(TerrainManager->FirstTile() + offset);
}

void TerrainTile::LoadTerrain(glm::ivec2 offset, float delay) {
    Unload();
    asyncLoadMode = true;
    // The tile number is worked out now, not when the call runs, so a later change of the grid's
    // first tile doesn't alter it.
    CallAfter("LoadTerrainStep1", delay,
              [this, tile = TerrainManager->FirstTile() + offset] { LoadTerrainStep1(tile); });
}

void TerrainTile::Unload() {
    CancelAllCalls();
    DestroyTerrainElements();
    Surface->Object().SetActive(false);
    Surface->Ground().SetEnabled(false);
    Surface->Ground().Layers.clear();
}

void TerrainTile::DestroyTerrainElements() {
    // The world's list has to drop each element while it still exists.
    for (const SceneObject* element : Elements->Children()) KW_WorldManager::instance->RemoveElement(*element);
    Elements->DestroyChildren();
}

void TerrainTile::LoadTerrainStep1(glm::ivec2 tile) {
    Surface->Shape(tile);
    Then("LoadTerrainStep2", [this] { LoadTerrainStep2(); });
}

void TerrainTile::LoadTerrainStep2() {
    Surface->InstallLayers();
    Surface->Object().SetActive(true);
    // The paint step is queued from inside this one, so it can't overtake the elements.
    Then("CreateTerrainElements", [this] {
        CreateTerrainElements();
        Then("ElaborateTerrainSplats", [this] { ElaborateTerrainSplats(); });
    });
}

// Until the tile is painted, the distant ground goes on showing in its place.
void TerrainTile::ElaborateTerrainSplats() const {
    Surface->ElaborateTerrainSplats();
    Surface->Ground().SetEnabled(true);
}

void TerrainTile::Then(std::string_view name, std::function<void()> step) {
    if (asyncLoadMode) CallAfter(name, StepInterval, std::move(step));
    else step();
}

} // namespace torvane
