#include "world/sea/SeaParts.h"

namespace torvane::SeaParts {

std::optional<Rect> ShownArea(const Image& picture, Vec2 margin) {
    glm::ivec2 low(picture.Width, picture.Height), high(-1);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.At(x, y) == Pixel{0, 0, 0, 0}) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    }
    if (high.x < 0) return std::nullopt;
    const Vec2 size(picture.Width, picture.Height);
    const Vec2 from = Vec2(low) / size - margin, to = Vec2(high + 1) / size + margin;
    return Rect{from, to - from};
}

bool MayCover(const Rect& area, std::span<const std::optional<Vec2>, 3> corners) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const std::optional<Vec2>& corner : corners) {
        if (!corner) return true;
        low = glm::min(low, *corner);
        high = glm::max(high, *corner);
    }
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
