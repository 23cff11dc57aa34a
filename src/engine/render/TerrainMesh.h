#pragma once

#include "engine/core/HeightField.h"
#include "engine/core/Mesh.h"
#include "engine/render/SurfaceChart.h"

#include <functional>
#include <optional>
#include <span>

namespace torvane {

/// A height field as a quadtree of patches, each with the same few cells however much ground it covers. A patch is
/// meshed when first drawn, with skirts that hide the cracks towards neighbours of another size. What lies below a
/// given height, under an opaque sea, is left out of the mesh. Beneath the patches of every sample, quarters with
/// fewer cells go on down to a given width, for what is painted on the ground in finer pieces than its shape needs.
class TerrainMesh {
public:
    struct Patch {
        /// The samples that it spans, both ends included.
        glm::ivec2 First, Last;
        /// Samples from one vertex to the next.
        int Stride;
        /// Across it, and so along each side.
        int Cells;
        Bounds Box;
        /// How far it strays from the true ground, in metres.
        float Error = 0;
        /// The steepest rise from one sample to the next on it, over the run between them.
        float Steepest = 0;
        /// One bit for each ground layer that shows on it, once known.
        std::optional<unsigned> LayersShown;
        std::vector<Patch> Quarters;

        /// The meshes last asked for, at most two, so that two cameras that see the patch differently share it.
        struct Meshed {
            Mesh Geometry;
            float HiddenBelow;
            unsigned Skirts;
            /// Whether it has the chart's texture coordinates.
            bool Charted;
        };
        std::vector<Meshed> Meshes;
        int LastMeshed = 0;
        /// The frame in which it was last drawn.
        std::uint64_t DrawnIn = 0;
        /// What is painted on it once for drawing, if anything: the terrain's own.
        std::shared_ptr<void> Painted;
        /// How it lies flat for painting, once asked for; its meshes then carry where each vertex lies on it.
        std::shared_ptr<const SurfaceChart> Chart;
    };

    /// The sides of a patch, as bits: towards -z, +x, +z and -x.
    static constexpr unsigned AllSides = 0b1111;

    /// Patches of every sample are quartered while they are wider than twice `finestWidth`, in metres.
    explicit TerrainMesh(const HeightField& field, float finestWidth = INFINITY);

    Patch& Root() { return root; }
    /// With skirts on the given sides, and without the triangles and the parts of skirts that lie wholly below
    /// `hiddenBelow`, a height in the field's own space; it may then be empty.
    const Mesh& GeometryOf(Patch& patch, float hiddenBelow = -INFINITY, unsigned skirts = AllSides) const;
    /// For each of patches drawn together, the sides along which a crack may open: all but those that it shares with
    /// another of them of its own size.
    static std::vector<unsigned> SkirtsAmong(std::span<const Patch* const> drawn);
    /// Charts the patch the first time that it is asked, `stretched` if it is steep.
    const SurfaceChart& ChartOf(Patch& patch, bool stretched) const;
    /// The faces of the charted patch and of the ground around it that reach its chart's square, without skirts, with
    /// where each vertex lies on the chart as its texture coordinate: for painting the whole square.
    Mesh SurroundOf(const Patch& patch) const;
    /// Forgets which layers show on each patch, and what was painted on it.
    void ForgetLayers();

private:
    /// Measures a patch and all its quarters; `shared` surveys the four quarters on threads of their own.
    Patch Survey(glm::ivec2 first, int stride, int cells, bool shared = false) const;
    float MeasureError(const Patch& patch) const;
    Vec3 PointAt(glm::ivec2 sample) const;

    const HeightField& heights;
    float finestWidth;
    Patch root;
};

} // namespace torvane
