/*
 * Keeps a square of tiles around the aircraft and recycles them as it flies on. KeepUpWith notices
 * when the aircraft has left the centre tile and calls Leave; Shift then renumbers the tiles,
 * moves the world back by a tile and reloads just the row or column ahead. IsLoading stays set
 * until setNeighbors has linked the tiles to each other and to the distant ground.
 */
#include "world/terrain/TileGrid.h"

#include "engine/core/Log.h"
#include "levels/Level.h"
#include "world/KW_WorldManager.h"

namespace torvane {
namespace {

/// Seconds from one shift until the next may start.
constexpr float ShiftDuration = 3;

std::string_view NameOf(glm::ivec2 direction) {
    if (direction.y != 0) return direction.y > 0 ? "UP" : "DOWN";
    return direction.x > 0 ? "RIGHT" : "LEFT";
}

} // namespace

TileGrid::TileGrid(const Image& heightNoise) {
    for (int row = 0; row < Tiles::Vertices; ++row)
        for (int column = 0; column < Tiles::Vertices; ++column)
            Noise.At(column, row) = heightNoise.At(column, row).ToColor().a;
}

bool TileGrid::Contains(glm::ivec2 offset) {
    return offset.x >= 0 && offset.y >= 0 && offset.x < Side && offset.y < Side;
}

void TileGrid::Place(SceneObject& object, glm::ivec2 offset) const {
    // Centres the grid on the origin: with three tiles a side, the middle one starts at -0.5
    // widths and the first at -1.5.
    const Vec2 corner = (Vec2(offset) - Side / 2.0f) * TileWidth;
    object.SetLocalPosition({corner.x, 0, corner.y});
    object.ResetInterpolation();
}

void TileGrid::Arrange(glm::ivec2 newFirstTile, float tileWidth) {
    firstTile = newFirstTile;
    TileWidth = tileWidth;
    for (int i = 0; i < TileCount; ++i) Place(terrainPart[i]->Object(), OffsetOf(i));
}

void TileGrid::LoadTile(int stage) const {
    // Loads row by row from the north-west: stage 0 is offset (0, 2) and stage 8 is (2, 0).
    const glm::ivec2 offset(stage % Side, Side - 1 - stage / Side);
    At(offset).InitTerrain();
    At(offset).LoadTerrain(offset);
    if (stage == TileCount - 1) Distance->Load();
}

void TileGrid::setNeighbors() {
    const auto terrainAt = [this](glm::ivec2 offset) {
        return Contains(offset) ? &At(offset).Surface->Ground() : Distance->At(offset);
    };
    for (int i = 0; i < TileCount; ++i) {
        const glm::ivec2 at = OffsetOf(i);
        terrainAt(at)->SetNeighbors(terrainAt(at + West), terrainAt(at + North), terrainAt(at + East),
                                    terrainAt(at + South));
    }
    IsLoading = false;
}

void TileGrid::Clear() {
    for (TerrainTile* tile : terrainPart) tile->Unload();
    Distance->Unload();
}

void TileGrid::KeepUpWith(Vec3 aircraft) {
    for (const glm::ivec2 direction : {North, South, East, West}) {
        // The margin keeps an aircraft that hovers about the edge from shifting the grid back and
        // forth.
        if (Dot(Horizontal(aircraft), Vec2(direction)) <= TileWidth / 2 + ShiftMargin) continue;
        Leave(direction);
        // What was recorded lies about the old origin.
        Level::ActiveLevel->ResetReplay();
        return;
    }
}

void TileGrid::Shift(glm::ivec2 direction, float interval) {
    Log::Info("{}", NameOf(direction));
    IsLoading = true;
    const auto before = terrainPart;
    for (int i = 0; i < TileCount; ++i) {
        // For direction (1, 0), columns 0 and 1 take over the tiles of 1 and 2, and column 2 gets
        // the old column 0 for reloading. Adding Side keeps the modulo from going negative.
        const glm::ivec2 from = (OffsetOf(i) + direction + Side) % Side;
        terrainPart[i] = before[from.y * Side + from.x];
    }
    // Must precede the loads below, which add their offset to the new first tile.
    Arrange(firstTile + direction, TileWidth);

    const glm::ivec2 across = direction.x == 0 ? East : direction.x > 0 ? South : North;
    for (int i = 0; i < Side; ++i) {
        const glm::ivec2 offset = Centre + direction + across * (i - 1);
        At(offset).LoadTerrain(offset, interval * float(i));
    }
    Distance->Follow();
    KW_WorldManager::instance->MoveWorldAirsDelta(Vec3(direction.x, 0, direction.y) * -TileWidth);
    // The last tile starts after two intervals and needs three steps of 0.1 s, so an interval of 1
    // ends at about 2.3 s. A longer interval must still leave the tiles painted before they are
    // linked.
    CallAfter("setNeighbors", ShiftDuration, [this] { setNeighbors(); });
}

} // namespace torvane
