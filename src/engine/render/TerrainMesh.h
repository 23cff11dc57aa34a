#pragma once

#include "engine/core/HeightField.h"
#include "engine/core/Mesh.h"

#include <functional>
#include <optional>

namespace torvane {

/// A height field as a quadtree of patches, each with the same few cells however much ground it covers. A patch is
/// meshed when first drawn, with a skirt that hides the cracks towards coarser neighbours.
class TerrainMesh {
public:
    struct Patch {
        /// The samples that it spans, both ends included.
        glm::ivec2 First, Last;
        /// Samples from one vertex to the next.
        int Stride;
        Bounds Box;
        /// How far it strays from the true ground, in metres.
        float Error = 0;
        /// One bit for each ground layer that shows on it, once known.
        std::optional<unsigned> LayersShown;
        Mesh Geometry;
        std::vector<Patch> Quarters;
    };

    explicit TerrainMesh(const HeightField& field);

    Patch& Root() { return root; }
    const Mesh& GeometryOf(Patch& patch) const;
    void ForgetLayers();

private:
    Patch Survey(glm::ivec2 first, int stride) const;
    float MeasureError(const Patch& patch) const;
    Vec3 PointAt(glm::ivec2 sample) const;

    const HeightField& heights;
    Patch root;
};

} // namespace torvane
