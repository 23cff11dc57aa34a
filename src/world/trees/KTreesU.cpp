/*
 * Sorts trees into square plots and draws each plot as one mesh. Plant files a tree and drops its
 * plot's meshes; Submit culls by the plot's box and builds the mesh it lacks.
 */
#include "world/trees/KTreesU.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "game/quality/QualitySet.h"

namespace torvane {

namespace {

constexpr float PlotSize = 600, NearDistance = 600, TallestTree = 30;

} // namespace

void KTreesU::Plant(const Tree& tree) {
    // Below the highest detail level the woods never show (`OnStart`), and their trees would only hold memory.
    if (QualitySet::TreeDistance == 0) return;
    // Flooring keeps plots equal on both sides of zero: x = -10 falls in plot -1, where truncation
    // would put it in plot 0 beside x = 10.
    Plot& plot = plots[{FloorToInt(tree.Position.x / PlotSize), FloorToInt(tree.Position.z / PlotSize)}];
    plot.Trees.push_back(tree);
    // The box reaches 30 m round each tree's position, so a crown leaning into view keeps its plot
    // drawn.
    plot.Box.Include(tree.Position - TallestTree);
    plot.Box.Include(tree.Position + TallestTree);
    plot.Meshes = {};
}

int KTreesU::treesCount() const {
    int count = 0;
    for (const auto& [place, plot] : plots) count += int(plot.Trees.size());
    return count;
}

void KTreesU::OnStart() {
    if (QualitySet::TreeDistance == 0) Object().SetActive(false);
}

void KTreesU::Submit(DrawList& list) {
    if (list.Viewer().MirrorHeight) return;
    for (auto& [place, plot] : plots) {
        const float distance = DistanceTo(plot.Box, list.View().Eye);
        if (distance > treeDistance || !list.Sees(plot.Box, {})) continue;
        const auto detail = distance < NearDistance ? &Species::Near : &Species::Far;
        Mesh& mesh = plot.Meshes.*detail;
        // Empty indices mark a mesh not yet built; near and far are built separately, each when
        // first needed.
        if (mesh.Indices.empty())
            for (const Tree& tree : plot.Trees)
                mesh.Append(Kinds[tree.Kind].*detail,
                            PoseMatrix(tree.Position, AngleAxis(tree.Heading, AxisY), Vec3(tree.Scale)), tree.Tint);
        list.Add(mesh, *Surface, {});
    }
}

} // namespace torvane
