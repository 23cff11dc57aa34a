/*
 * Shapes one tile of the grid's ground and dresses it. Shape stores the tile and fills its heights
 * through CalculateData; LayerOf later reads the stored tile to line its pictures up, so Shape has
 * to run before InstallLayers.
 */
#include "world/terrain/TileSurface.h"

#include "game/quality/QualitySet.h"
#include "world/WorldHeights.h"
#include "world/terrain/GroundTextures.h"
#include "world/terrain/TileGrid.h"

namespace torvane {

TileSurface::TileSurface(const TileGrid& grid, Terrain& terrain) : grid(&grid), terrain(&terrain) {}

void TileSurface::Shape(glm::ivec2 newTile) {
    tile = newTile;
    HeightField& heights = *terrain->Heights;
    heights.Size = {grid->TileWidth, WorldHeights::Range, grid->TileWidth};
    CalculateData(heights);
    heights.Touch();
    terrain->PixelError = QualitySet::GlobalLevel > 1 ? 3 : 6;
}

TerrainLayer TileSurface::LayerOf(std::shared_ptr<Texture> picture, float size) const {
    // The tile's corner is computed in doubles and wrapped to one repeat, so the float offset
    // stays exact far from tile 0. At a width of 1000 m and a size of 300, tile 2 starts 2000 mod
    // 300 = 200 m into the picture.
    const Vec2 offset = glm::mod(glm::dvec2(tile) * double(grid->TileWidth), double(size));
    return {.Picture = std::move(picture), .TileSize = Vec2(size), .TileOffset = offset};
}

void IceSurface::CalculateData(HeightField& heights) {
    // Noise of 0 gives 0.08 and noise of 1 gives 0.13.
    constexpr float Lowest = 0.08f, Relief = 0.05f;
    for (int row = 0; row < Tiles::Vertices; ++row)
        for (int column = 0; column < Tiles::Vertices; ++column)
            heights.At(column, row) = Lowest + Relief * Grid().Noise.At(column, row);
}

void IceSurface::InstallLayers() {
    Ground().Layers = {LayerOf(GroundTextures::Ice(), GroundTextures::RepeatOf(GroundKind::Ground))};
}

void IceSurface::ElaborateTerrainSplats() {
    SplatMap splats(Tiles::Cells, 1);
    std::ranges::fill(splats.Weights, 255);
    Ground().SetSplats(std::move(splats));
}

} // namespace torvane
