#pragma once

#include "world/WorldHeights.h"
#include "world/terrain/GroundMix.h"
#include "world/terrain/TileSurface.h"
#include "world/terrain/Tiles.h"

#include <span>

namespace torvane {

/// A tile of the real world: shaped by the height images and a little noise, and painted by height, slope, water and
/// cities. At the lowest detail it has four layers rather than six, and the kinds of ground that are left out show
/// as plain ground.
class LandSurface : public TileSurface {
public:
    using TileSurface::TileSurface;

    bool HasWater = false;

    void InstallLayers() override;
    /// Paints from the tile's two hand-made images, if it has them.
    void ElaborateTerrainSplats() override;
    /// A cell near an airfield, and the height above the sea to which the airfield's ground was levelled.
    struct NearAirfield {
        glm::ivec2 Cell;
        float Level;
    };
    /// Paints the cells with these columns and rows as an airfield, and its levelled ground `around` it with the
    /// land's own: the world's images mark that ground as wholly built up, which holds its heights still but would
    /// paint it as a town.
    void ElaborateTerrainAirportSplats(std::span<const glm::ivec2> cells, std::span<const NearAirfield> around = {});

private:
    void CalculateData(HeightField& heights) override;

    /// The kind of ground on each layer.
    std::span<const GroundKind> Channels() const;
    void Write(SplatMap& splats, glm::ivec2 cell, const GroundMix& mix) const;
    void Paint(const std::function<GroundMix(int x, int z)>& mixAt);
    GroundCell CellAt(int x, int z) const;
    std::string terrainName(int splatNumber) const;

    Tiles::VertexMap<GroundSample> ColorData;
};

} // namespace torvane
