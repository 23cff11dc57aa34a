/*
 * Collects quads of four corners each in lists and turns them into one mesh in BuildMesh; until
 * then nothing on screen changes.
 */
#include "map/KQuadsRender.h"

#include "engine/render/MeshRenderer.h"
#include "map/BatchMesh.h"

namespace torvane {

void KQuadsRender::OnCreate() {
    renderer = Object().Get<MeshRenderer>();
    if (renderer) renderer->SetEnabled(false);
    Clear();
}

void KQuadsRender::Clear() {
    vertices.clear();
    uv.clear();
    triangles.clear();
}

void KQuadsRender::AddQuad(Vec3 center, Vec3 side, Vec3 upper, bool doubleFace) {
    AddQuad(center, side, upper, doubleFace, defaultUvStart, defaultUvEnd);
}

void KQuadsRender::AddQuad(Vec3 c, Vec3 s, Vec3 u, bool doubleFace, Vec2 uvStart, Vec2 uvEnd) {
    const auto n = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {c - s - u, c + s - u, c - s + u, c + s + u});
    // The corners at c + s take uvStart.x, so a side pointing to -x, as KW_WaypointRender passes,
    // puts the texture's left edge at the smaller x.
    uv.insert(uv.end(), {{uvEnd.x, uvStart.y}, {uvStart.x, uvStart.y}, {uvEnd.x, uvEnd.y}, {uvStart.x, uvEnd.y}});
    triangles.insert(triangles.end(), {n, n + 1, n + 2, n + 2, n + 1, n + 3});
    // The same two triangles wound the other way, for the back.
    if (doubleFace) triangles.insert(triangles.end(), {n + 2, n + 1, n, n + 3, n + 1, n + 2});
}

void KQuadsRender::BuildMesh() {
    if (renderer) ShowBatch(*renderer, "Quad", vertices, uv, triangles);
}

} // namespace torvane
