/*
 * Copies the lists into a new mesh, so that the caller can clear or refill them without touching
 * what is on screen.
 */
#include "map/BatchMesh.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace torvane {

void ShowBatch(MeshRenderer& renderer, std::string_view kind, const std::vector<Vec3>& vertices,
               const std::vector<Vec2>& uv, const std::vector<std::uint32_t>& triangles) {
    if (vertices.empty()) {
        Log::Info("{} Render empty, disable", kind);
        renderer.SetEnabled(false);
        return;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->Positions = vertices;
    mesh->Uvs = uv;
    mesh->Indices = triangles;
    // One default colour for each vertex, to match the positions in number.
    mesh->Colors.assign(vertices.size(), Color());
    mesh->RecalculateNormals();
    renderer.Geometry = std::move(mesh);
    renderer.SetEnabled(true);
}

} // namespace torvane
