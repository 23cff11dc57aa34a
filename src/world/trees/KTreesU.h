#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// The woods of a terrain, which only the highest detail level shows. Trees are drawn a plot at a time, with a plainer
/// model far off; a plot is meshed when it first comes into view.
class KTreesU : public Renderer {
public:
    struct Species {
        Mesh Near, Far;
    };
    struct Tree {
        Vec3 Position; ///< In the world.
        float Heading, Scale;
        Color Tint;
        std::size_t Kind;
    };

    float treeDistance = 5000; ///< Metres.
    std::vector<Species> Kinds;
    std::shared_ptr<Material> Surface;

    void Plant(const Tree& tree);
    int treesCount() const;
    void clear() { plots.clear(); }

    void OnStart() override;
    void Submit(DrawList& list) override;

private:
    struct Plot {
        std::vector<Tree> Trees;
        Bounds Box;
        Species Meshes;
    };
    std::map<std::pair<int, int>, Plot> plots;
};

} // namespace torvane
