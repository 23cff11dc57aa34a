/*
 * Collects line segments as four corners and two triangles each, and hands them to the renderer as
 * one mesh. AddLine touches just the lists; nothing shows until BuildMesh, and UpdateVertex can
 * then move the corners without new triangles.
 */
#include "map/KLineRender.h"

#include "engine/render/MeshRenderer.h"
#include "map/BatchMesh.h"

namespace torvane {

void KLineRender::OnCreate() {
    quat = AngleAxis(90, lookAt);
    renderer = Object().Get<MeshRenderer>();
    if (renderer) renderer->SetEnabled(false);
    Clear();
}

void KLineRender::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
}

void KLineRender::AddLine(Vec3 start, Vec3 end, float lineWidth, bool fineConnect) {
    const Vec3 side = quat * Normalized(end - start) * (lineWidth / 2);
    const auto n = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {start + side, start - side, end + side, end - side});
    uv.insert(uv.end(), {{1, 1}, {1, 0}, {0, 1}, {0, 0}});
    // A joint closes the gap between the previous segment's end and this one's start.
    const bool joint = fineConnect && vertices.size() > 4;
    if (frontFace) {
        // For the second segment n is 4: the joint spans corners 2 and 3, where the first ends,
        // and 4 and 5. On the first segment n - 2 would wrap round to a huge index.
        if (joint) triangles.insert(triangles.end(), {n - 2, n - 1, n, n, n - 1, n + 1});
        triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 2, n + 1, n + 3});
    }
    if (backFace) {
        if (joint) triangles.insert(triangles.end(), {n, n - 1, n - 2, n + 1, n - 1, n});
        triangles.insert(triangles.end(), {n + 2, n + 1, n, n + 3, n + 1, n + 2});
    }
}

void KLineRender::BuildMesh() {
    if (renderer) ShowBatch(*renderer, "Line", vertices, uv, triangles);
}

void KLineRender::UpdateVertex() {
    // The shown triangles index the old corners, so a batch of another size needs BuildMesh.
    if (!renderer || !renderer->Geometry || renderer->Geometry->Positions.size() != vertices.size()) return;
    renderer->Geometry->Positions = vertices;
    renderer->Geometry->Touch();
}

} // namespace torvane
