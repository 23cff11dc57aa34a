#pragma once

#include "engine/core/HeightField.h"
#include "engine/core/Mesh.h"

#include <functional>
#include <optional>

namespace torvane {

/// A height field as a quadtree of patches, each with the same few cells however much ground it covers. A patch is
/// meshed when first drawn, with a skirt that hides the cracks towards coarser neighbours. What lies below a given
/// height, under an opaque sea, is left out of the mesh.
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
        /// The height below which `Geometry` was cut, once meshed.
        std::optional<float> MeshedAbove;
        std::vector<Patch> Quarters;
    };

    explicit TerrainMesh(const HeightField& field);

    Patch& Root() { return root; }
    /// Without the triangles and the parts of skirts that lie wholly below `hiddenBelow`, a height in the field's own
    /// space; it may then be empty.
    const Mesh& GeometryOf(Patch& patch, float hiddenBelow = -INFINITY) const;
    void ForgetLayers();

private:
    Patch Survey(glm::ivec2 first, int stride) const;
    float MeasureError(const Patch& patch) const;
    Vec3 PointAt(glm::ivec2 sample) const;

    const HeightField& heights;
    Patch root;
};

} // namespace torvane
