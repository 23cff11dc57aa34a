#pragma once

#include "world/terrain/DistantGround.h"
#include "world/terrain/KW_TerrainManagerBase.h"
#include "world/terrain/TerrainTile.h"
#include "world/terrain/Tiles.h"

namespace torvane {

/// Endless ground from three by three square tiles, centred on the scene's origin. When the aircraft leaves the middle
/// one, the row or column behind it is reloaded ahead of it and everything moves back by one tile.
/// An offset is a tile's column from the west and its row from the south.
class TileGrid : public KW_TerrainManagerBase {
public:
    static constexpr int Side = 3;
    static constexpr int TileCount = Side * Side;
    static constexpr glm::ivec2 Centre{1, 1};
    static constexpr glm::ivec2 North{0, 1}, South{0, -1}, East{1, 0}, West{-1, 0};
    /// Metres by which the aircraft must be beyond the middle tile, so that flying along its edge shifts nothing.
    static constexpr float ShiftMargin = 500;

    /// The noise is the alpha of an image with a pixel for each vertex of a tile.
    explicit TileGrid(const Image& heightNoise);

    std::array<Handle<TerrainTile>, TileCount> terrainPart; ///< By offset, row by row; shifts reorder them.
    Handle<DistantGround> Distance;
    Tiles::VertexMap<float> Noise;
    float TileWidth = 0; ///< Metres; fixed from one load to the next.

    /// The column and row on the globe of the tile at offset (0, 0).
    glm::ivec2 FirstTile() const { return firstTile; }
    TerrainTile& At(glm::ivec2 offset) const { return *terrainPart[offset.y * Side + offset.x]; }
    bool IsDrawnAt(glm::ivec2 offset) const { return Contains(offset) && At(offset).IsDrawn(); }
    /// Puts an object at the south-west corner of a tile.
    void Place(SceneObject& object, glm::ivec2 offset) const;

protected:
    /// Lays the tiles out for a load.
    void Arrange(glm::ivec2 newFirstTile, float tileWidth);
    /// The load's first stages: one tile each, from the north-west.
    void LoadTile(int stage) const;
    void setNeighbors();
    /// Moves on by one tile. The three recycled tiles load `interval` seconds apart.
    void Shift(glm::ivec2 direction, float interval);
    /// The aircraft has left the middle tile in this direction: shift, or have the world loaded anew.
    virtual void Leave(glm::ivec2 direction) = 0;

    void Clear() override;
    void KeepUpWith(Vec3 aircraft) override;

private:
    static bool Contains(glm::ivec2 offset);
    static glm::ivec2 OffsetOf(int index) { return {index % Side, index / Side}; }

    glm::ivec2 firstTile;
};

} // namespace torvane
