/*
 * Tests a projected triangle against a screen area, and splits one indexed mesh into several, each
 * with its own compact vertex list. The split builds each part afresh in scratch meshes and
 * compares it with the caller's, which is replaced only if it differs.
 */
#include "world/sea/SeaParts.h"

namespace torvane::SeaParts {

bool MayCover(const Rect& area, std::span<const std::optional<Vec2>, 3> corners) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const std::optional<Vec2>& corner : corners) {
        if (!corner) return true;
        low = glm::min(low, *corner);
        high = glm::max(high, *corner);
    }
    // Compares bounding boxes, not edges, so a near miss may count as covering; boxes that just
    // touch do too.
    return low.x <= area.Max().x && area.Min.x <= high.x && low.y <= area.Max().y && area.Min.y <= high.y;
}

void Deal(const Mesh& mesh, const std::function<std::size_t(std::size_t first)>& partOf, std::span<Mesh> parts) {
    constexpr std::uint32_t Unused = ~0u;
    std::vector<Mesh> dealt(parts.size());
    // Where each of the mesh's vertices went in each part.
    std::vector<std::uint32_t> placed(mesh.Positions.size() * parts.size(), Unused);
    for (std::size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        const std::size_t index = partOf(first);
        Mesh& part = dealt[index];
        for (std::size_t corner = first; corner < first + 3; ++corner) {
            const std::uint32_t vertex = mesh.Indices[corner];
            // Each vertex has one entry per part: with 4 parts, vertex 5 in part 2 uses entry 22.
            // A vertex shared between parts is copied into each, and `partOf` must stay below the
            // number of parts.
            std::uint32_t& at = placed[vertex * parts.size() + index];
            if (at == Unused) {
                at = std::uint32_t(part.Positions.size());
                part.Positions.push_back(mesh.Positions[vertex]);
            }
            part.Indices.push_back(at);
        }
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        Mesh& part = parts[index];
        if (part.Indices == dealt[index].Indices && part.Positions == dealt[index].Positions) continue;
        part.Positions = std::move(dealt[index].Positions);
        part.Indices = std::move(dealt[index].Indices);
        part.Touch();
    }
}

} // namespace torvane::SeaParts
