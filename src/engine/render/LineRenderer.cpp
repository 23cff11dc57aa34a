/*
 * Rebuilds the ribbon at every submit, because its two edges are pushed apart across both the line
 * and the line of sight. Vertices are relative to the eye, so the mesh is placed at the eye's
 * position.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"

namespace torvane {

void LineRenderer::Submit(DrawList& list) {
    if (Points.size() < 2) return;
    const Viewpoint& view = list.View();
    const Mat4 model = view.ModelMatrix(Object().Drawn());
    const auto fromEye = [&](std::size_t i) {
        // Subtracting in double before narrowing keeps precision far from the origin.
        return WorldSpace ? Vec3(glm::dvec3(Points[i]) - view.Eye) : Vec3(model * Vec4(Points[i], 1));
    };

    ribbon.Clear();
    const std::size_t last = Points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // The direction runs between both neighbours, so that bends are shared: point 1 uses point
        // 2 minus point 0. An end point has only one neighbour and uses itself for the other.
        const Vec3 point = fromEye(i), along = fromEye(std::min(i + 1, last)) - fromEye(i > 0 ? i - 1 : 0);
        const Vec3 sight = list.Viewer().Orthographic ? view.Axes[2] : point;
        const float share = ShareAt(i);
        const Vec3 side = Normalized(Cross(along, sight)) * (Lerp(StartWidth, EndWidth, share) / 2);
        const Color color = Lerp(StartColor, EndColor, share);
        const std::uint32_t first = ribbon.AddVertex(point - side, AxisY, {share, 0}, color);
        ribbon.AddVertex(point + side, AxisY, {share, 1}, color);
        // Joins this pair of vertices to the one before: at i = 1 the quad is 0, 1, 3, 2.
        if (i > 0) ribbon.AddQuad(first - 2, first - 1, first + 1, first);
    }
    ribbon.Touch();
    list.Add(ribbon, Surface ? *Surface : PlainSurface(), {view.Eye});
}

float LineRenderer::ShareAt(std::size_t point) const {
    // Submit returns early below two points, so the divisor is at least 1 there.
    return float(point) / float(Points.size() - 1);
}

const Material& LineRenderer::PlainSurface() const {
    static const auto plain = Material::Translucent("UnlitFog", Blend::Alpha);
    return *plain;
}

} // namespace torvane
