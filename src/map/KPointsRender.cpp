/*
 * Keeps the points in a list and copies the whole list into a new mesh at each addition, so the
 * cost of a point grows with the number before it.
 */
#include "map/KPointsRender.h"

#include "engine/render/MeshRenderer.h"

namespace torvane {

void KPointsRender::OnCreate() {
    renderer = Object().Get<MeshRenderer>();
    if (renderer) renderer->Geometry = std::make_shared<Mesh>();
    vertices.clear();
    indicesForLineStrip.clear();
}

void KPointsRender::AddPoint(Vec3 point) {
    vertices.push_back(point);
    // Each point is its own index: 0, 1, 2 and so on.
    indicesForLineStrip.push_back(static_cast<std::uint32_t>(vertices.size() - 1));
    if (!renderer) return;
    auto mesh = std::make_shared<Mesh>();
    mesh->Kind = Mesh::Topology::Points;
    mesh->Positions = vertices;
    mesh->Indices = indicesForLineStrip;
    renderer->Geometry = std::move(mesh);
}

} // namespace torvane
