#pragma once

#include "world/terrain/TileGrid.h"

namespace torvane {

/// The ground between the polar regions: tiles of the world's Mercator grid. When they reach the edge of the loaded
/// block, the world is loaded anew around the aircraft.
class KW_TerrainManager : public TileGrid {
public:
    using TileGrid::LoadWorld;
    using TileGrid::TileGrid;

    /// The pixel of the block at the grid's south-west corner.
    glm::ivec2 PxStart() const;
    /// Loads all the tiles at once with that corner, and leaves the aircraft where it is.
    void LoadWorld(int pxStartX, int pxStartY);

    Vec2 WorldPositionFromCoords(const KW_Coordinate& place) const override;
    Vec2 AircraftPlaceAt(const KW_Coordinate& place) const override;

private:
    void BeginLoad(const KW_Coordinate& place) override;
    int LastStage() const override { return TileCount + 1; }
    void RunStage(int stage) override;
    KW_Coordinate Locate(Vec3 aircraft) override;
    void Leave(glm::ivec2 direction) override;

    /// The pixel of the world grid at the scene's origin.
    Vec2 CentrePixel() const { return (Vec2(FirstTile()) + Side / 2.0f) * float(Tiles::Pixels); }
    void HoldTextures();
    void RefreshTextureSet();
    /// Paints the ground under the airports.
    void setSplats();

    /// Those of the whole block, so that none is read from disk in flight.
    std::vector<std::shared_ptr<Texture>> textures;
};

} // namespace torvane
