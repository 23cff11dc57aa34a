#pragma once

#include "world/terrain/TileGrid.h"

namespace torvane {

/// The ice beyond the world's grid. The pole is a point in the scene, straight ahead or behind along z at the load,
/// and the aircraft's coordinate follows from its distance and bearing; so here +z is no longer north.
class KW_TerrainManagerPolar : public TileGrid {
public:
    static constexpr float TileSize = 25'000;         ///< Metres.
    static constexpr float MetresPerDegree = 111'656; ///< Of latitude.

    using TileGrid::TileGrid;

    Vec3 poloPosition;
    float polarStartLongitude = 0; ///< Of the meridian that runs along z through the place of the load.

    Vec2 WorldPositionFromCoords(const KW_Coordinate& place) const override;

private:
    void BeginLoad(const KW_Coordinate& place) override;
    int LastStage() const override { return TileCount; }
    void RunStage(int stage) override;
    KW_Coordinate Locate(Vec3 aircraft) override;
    void Leave(glm::ivec2 direction) override;

    void TurnToTrueNorth();

    float hemisphere = 1; ///< 1 in the north, -1 in the south.
};

} // namespace torvane
