#pragma once

#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

class TileGrid;

/// Makes the terrain on its object show one tile of a grid's endless ground: first its shape, then its colours.
class TileSurface : public Behaviour {
public:
    TileSurface(const TileGrid& grid, Terrain& terrain);

    Terrain& Ground() const { return *terrain; }
    /// The tile last shaped, by its column and row on the globe.
    glm::ivec2 Tile() const { return tile; }

    void Shape(glm::ivec2 newTile);
    /// Puts the grid's present textures on the ground.
    virtual void InstallLayers() = 0;
    virtual void ElaborateTerrainSplats() = 0;

protected:
    virtual void CalculateData(HeightField& heights) = 0;

    const TileGrid& Grid() const { return *grid; }
    /// A layer whose picture repeats every `size` metres, and runs on across the edges of the tiles.
    TerrainLayer LayerOf(std::shared_ptr<Texture> picture, float size) const;

private:
    Handle<const TileGrid> grid;
    Handle<Terrain> terrain;
    glm::ivec2 tile;
};

/// Polar ice: the noise alone, about the level of the sea, which shows where the noise is low.
class IceSurface : public TileSurface {
public:
    using TileSurface::TileSurface;

    void InstallLayers() override;
    void ElaborateTerrainSplats() override;

private:
    void CalculateData(HeightField& heights) override;
};

} // namespace torvane
