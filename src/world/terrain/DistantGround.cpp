/*
 * Keeps a square of ground patches around the grid's central tile and reuses them as the grid
 * shifts. `Load` makes them all at once; after a shift, `Follow` marks the patches whose tile has
 * changed, and `OnLateFrame` remakes those one a frame. A patch is handed out, linked or shown
 * only while it is ready.
 */
#include "world/terrain/DistantGround.h"

#include "world/terrain/TileGrid.h"

namespace torvane {
namespace {

/// Metres beyond which even the clearest air hides the ground.
constexpr float Sight = 52'000;
// Five rings make 11 by 11 patches, 121 in all; the count grows with the square of the rings.
constexpr int MostRings = 5;

} // namespace

void DistantGround::Load() {
    Unload();
    rings = std::min(CeilToInt(Sight / Grid->TileWidth), MostRings);
    ForEachOffset(
        [this](glm::ivec2) { patches.push_back({Object().BuildChild("Distant", BuildSurface).Get<TileSurface>()}); });
    // Only places the new patches. None is ready yet, so each still has to go through `Make`.
    Follow();
    ForEachOffset([this](glm::ivec2 offset) { Make(offset); });
}

void DistantGround::Unload() {
    Object().DestroyChildren();
    patches.clear();
}

void DistantGround::Follow() {
    if (patches.empty()) return;
    ForEachOffset([this](glm::ivec2 offset) {
        Patch& patch = patches[PatchIndex(offset)];
        // The `&=` can only clear the flag: a patch still waiting for `Make` stays unready even if
        // its tile matches.
        patch.Ready &= patch.Surface->Tile() == Grid->FirstTile() + offset;
        Grid->Place(patch.Surface->Object(), offset);
    });
}

void DistantGround::OnLateFrame(float /*dt*/) {
    if (patches.empty()) return;
    bool madeOne = false;
    ForEachOffset([&](glm::ivec2 offset) {
        const Patch& patch = patches[PatchIndex(offset)];
        // The exchange runs only for an unready patch, so the first one found is made and the
        // others wait for later frames. `patch` refers to the stored element, so the next line
        // already sees the new `Ready`.
        if (!patch.Ready && !std::exchange(madeOne, true)) Make(offset);
        patch.Surface->Ground().SetEnabled(patch.Ready && !Grid->IsDrawnAt(offset));
    });
}

Terrain* DistantGround::At(glm::ivec2 offset) const {
    // Without the test of reach, the wrapped index would return the patch of some other tile.
    const glm::ivec2 away = glm::abs(offset - TileGrid::Centre);
    if (patches.empty() || std::max(away.x, away.y) > rings) return nullptr;
    const Patch& patch = patches[PatchIndex(offset)];
    return patch.Ready ? &patch.Surface->Ground() : nullptr;
}

void DistantGround::ForEachOffset(const std::function<void(glm::ivec2)>& visit) const {
    for (int row = -rings; row <= rings; ++row)
        for (int column = -rings; column <= rings; ++column) visit(TileGrid::Centre + glm::ivec2(column, row));
}

std::size_t DistantGround::PatchIndex(glm::ivec2 offset) const {
    const int side = 2 * rings + 1;
    // The second `% side` brings negative tile numbers into range: with a side of 11, tile -3
    // gives slot 8. Tile 8 shares that slot, but tiles 11 apart are never in reach together.
    const glm::ivec2 slot = ((Grid->FirstTile() + offset) % side + side) % side;
    return slot.y * side + slot.x;
}

void DistantGround::Make(glm::ivec2 offset) {
    Patch& patch = patches[PatchIndex(offset)];
    patch.Surface->Shape(Grid->FirstTile() + offset);
    patch.Surface->InstallLayers();
    patch.Surface->ElaborateTerrainSplats();
    patch.Ready = true;
    // Neighbours made earlier have to learn of this patch too, so they are linked again; `Link`
    // skips those out of reach or not ready.
    for (const glm::ivec2 step : {glm::ivec2(), TileGrid::West, TileGrid::North, TileGrid::East, TileGrid::South})
        Link(offset + step);
}

void DistantGround::Link(glm::ivec2 offset) const {
    if (!At(offset)) return;
    At(offset)->SetNeighbors(At(offset + TileGrid::West), At(offset + TileGrid::North), At(offset + TileGrid::East),
                             At(offset + TileGrid::South));
}

} // namespace torvane
