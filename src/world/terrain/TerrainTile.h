#pragma once

#include "world/terrain/TileSurface.h"

namespace torvane {

/// One of the nine solid tiles around the aircraft; its object stands at its south-west corner. It is loaded either
/// all at once, or in steps a tenth of a second apart while the aircraft flies on.
class TerrainTile : public Behaviour {
public:
    Handle<TileGrid> TerrainManager;
    Handle<TileSurface> Surface; ///< On a child that is active while the ground is solid.
    Handle<SceneObject> CloudsTransform;
    Handle<SceneObject> Elements; ///< What stands on the tile.

    /// Gives the tile new clouds.
    void InitTerrain() const;
    /// `offset` is its column from the west and its row from the south in the grid.
    void LoadTerrain(glm::ivec2 offset);
    void LoadTerrain(glm::ivec2 offset, float delay);
    void Unload();
    bool IsDrawn() const { return Surface->Ground().IsRunning(); }

protected:
    virtual void CreateTerrainElements() {}
    virtual void DestroyTerrainElements();

    bool asyncLoadMode = false;

private:
    void LoadTerrainStep1(glm::ivec2 tile);
    void LoadTerrainStep2();
    void ElaborateTerrainSplats() const;
    void Then(std::string_view name, std::function<void()> step);
};

/// A tile of ice, on which nothing stands.
class KW_TerrainPartPolar : public TerrainTile {};

} // namespace torvane
