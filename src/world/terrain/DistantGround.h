#pragma once

#include "world/terrain/TileSurface.h"

namespace torvane {

/// The ground beyond a grid's nine tiles, as far as the eye reaches, so that the world has no edge. It is the same
/// ground, but not solid and with nothing on it. It lies under the nine as well, and shows wherever one is loading.
class DistantGround : public Behaviour {
public:
    Handle<TileGrid> Grid;
    /// Adds a terrain and its surface to an object.
    Builder BuildSurface;

    /// Makes all of it at once, around the grid as it now lies.
    void Load();
    void Unload();
    /// Follows a shift of the grid; the tiles that come into reach are made over the next frames.
    void Follow();
    /// The terrain at a column and row of the grid, which may lie outside the nine; null until it is made.
    Terrain* At(glm::ivec2 offset) const;

    void OnLateFrame(float dt) override;

private:
    struct Patch {
        Handle<TileSurface> Surface;
        bool Ready = false;
    };

    void ForEachOffset(const std::function<void(glm::ivec2)>& visit) const;
    /// A tile keeps its patch for as long as it is in reach.
    std::size_t PatchIndex(glm::ivec2 offset) const;
    void Make(glm::ivec2 offset);
    void Link(glm::ivec2 offset) const;

    int rings = 0; ///< Around the central tile.
    std::vector<Patch> patches;
};

} // namespace torvane
