/*
 * Builds and edits triangle meshes, and shows or hides the renderers of objects. A `MeshHelper`
 * gathers vertices, triangles, uvs and colours until `BuildMesh` hands them to a mesh, while the
 * static `AddTriangles` overloads append to a mesh directly and recompute its normals. An outline
 * given without indices goes through `Triangulate` first. Added indices count from 0, so they are
 * shifted by the number of vertices already present, taken before the new ones go in.
 */
#include "game/meshes/MeshHelper.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <numeric>
#include <unordered_map>

namespace torvane {

namespace {

/// Twice the triangle's area on the map: positive when it runs clockwise seen from above.
float Turn(Vec3 a, Vec3 b, Vec3 c) {
    // With a at the origin, b one unit along z and c one unit along x, y is 1 * 1 - 0 * 0 = 1:
    // clockwise with z pointing up the map.
    return Cross(b - a, c - a).y;
}

/// The outline's indices, clockwise seen from above.
std::vector<int> ClockwiseRing(MeshHelper::Vertices outline) {
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    // Sums a fan of triangles from the first point. In a concave outline some have the opposite
    // sign and cancel what lies outside, so the sign of the sum still gives the direction.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(ring);
    return ring;
}

std::array<int, 3> CornerAt(const std::vector<int>& ring, std::size_t at) {
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below 0: in a
    // ring of 5, the corner before 0 is 4.
    return {ring[(at + ring.size() - 1) % ring.size()], ring[at], ring[(at + 1) % ring.size()]};
}

bool IsEar(MeshHelper::Vertices outline, const std::vector<int>& ring, std::size_t at) {
    const auto [previous, tip, next] = CornerAt(ring, at);
    const Vec3 a = outline[previous], b = outline[tip], c = outline[next];
    // An ear bulges outwards and has no other vertex inside or on its edge. Vertices are compared
    // by position, so a duplicate of one of the three corners does not block it.
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](int other) {
               const Vec3 p = outline[other];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

template <class Index>
void AppendShifted(std::vector<Index>& indices, MeshHelper::Indices added, std::size_t shift) {
    for (int index : added) indices.push_back(static_cast<Index>(index + shift));
}

void AppendGeometry(Mesh& mesh, MeshHelper::Vertices vertices, MeshHelper::Indices indices) {
    // Must precede the insertion, because the shift is the old vertex count.
    AppendShifted(mesh.Indices, indices, mesh.Positions.size());
    mesh.Positions.insert(mesh.Positions.end(), vertices.begin(), vertices.end());
    // A mesh without colours stays without; one that has them keeps one entry per vertex.
    if (!mesh.Colors.empty()) mesh.Colors.resize(mesh.Positions.size());
}

Mesh& Finish(Mesh& mesh) {
    mesh.RecalculateNormals();
    mesh.Touch();
    return mesh;
}

} // namespace

void MeshHelper::AddColorForNewVertex(Color color) {
    // Colours only the vertices added since the last call: with 4 coloured and 3 new ones, entries
    // 4 to 6 get this colour and the first four keep theirs.
    colors.resize(vertex.size(), color);
}

void MeshHelper::FastAddTriangles(Vertices newVertices, Indices newTriangles, Uvs newUvs) {
    AppendShifted(triangles, newTriangles, vertex.size());
    vertex.insert(vertex.end(), newVertices.begin(), newVertices.end());
    uvs.insert(uvs.end(), newUvs.begin(), newUvs.end());
}

void MeshHelper::FastAddTriangles(Vertices outline, Uvs newUvs) {
    FastAddTriangles(outline, Triangulate(outline), newUvs);
}

void MeshHelper::BuildMesh(Mesh& mesh) const {
    SetTriangles(mesh, vertex, triangles, uvs);
    // Colours are passed on only when there is one for each vertex.
    if (colors.size() == vertex.size()) mesh.Colors = colors;
}

std::vector<int> MeshHelper::Triangulate(Vertices outline) {
    std::vector<int> indices;
    std::vector<int> ring = ClockwiseRing(outline);
    // Each pass cuts off one corner, so the loop ends, and an outline of n points gives n - 2
    // triangles. Fewer than three points give none. The remainder brings `at` back to the start
    // after the last entry was erased; at least two entries are left then, so it never divides by
    // zero.
    for (std::size_t at = 0; ring.size() >= 3; at %= ring.size()) {
        // A flat or tangled outline may have no ear left; any corner will do then.
        for (std::size_t tried = 0; tried < ring.size() && !IsEar(outline, ring, at); ++tried)
            at = (at + 1) % ring.size();
        AppendShifted(indices, CornerAt(ring, at), 0);
        ring.erase(ring.begin() + std::ptrdiff_t(at));
    }
    return indices;
}

void MeshHelper::ResetMesh(Mesh& mesh) {
    mesh.Clear();
    mesh.Touch();
}

Mesh& MeshHelper::AddTriangles(Mesh& mesh, Vertices vertices, Indices indices, Uvs newUvs) {
    // Brings the uvs to the old vertex count so that the new ones line up with the new vertices.
    // It has to happen before `AppendGeometry` adds positions.
    mesh.Uvs.resize(mesh.Positions.size());
    mesh.Uvs.insert(mesh.Uvs.end(), newUvs.begin(), newUvs.end());
    AppendGeometry(mesh, vertices, indices);
    return Finish(mesh);
}

Mesh& MeshHelper::AddTriangles(Mesh& mesh, Vertices outline, Uvs newUvs) {
    return AddTriangles(mesh, outline, Triangulate(outline), newUvs);
}

Mesh& MeshHelper::AddTriangles(Mesh& mesh, Vertices vertices, Indices indices, float textureSize) {
    AppendGeometry(mesh, vertices, indices);
    // Replaces the uvs of the whole mesh, the older vertices included, with a projection from
    // above. With a texture size of 10, a coordinate of 25 becomes 2.5.
    mesh.Uvs.clear();
    for (Vec3 position : mesh.Positions) mesh.Uvs.push_back(Horizontal(position) / textureSize);
    return Finish(mesh);
}

Mesh& MeshHelper::AddTriangles(Mesh& mesh, Vertices outline, float textureSize) {
    return AddTriangles(mesh, outline, Triangulate(outline), textureSize);
}

// Merges vertices whose positions and uvs both lie within the threshold. Colours are not compared,
// so a merged vertex takes the colour of the one kept first.
void MeshHelper::OptimizeMesh(Mesh& mesh, float threshold) {
    mesh.Uvs.resize(mesh.Positions.size());
    MeshHelper welded;
    // Kept vertices by the cell of space that they lie in, so that only those of the neighbouring cells are compared.
    // Of those that match, the one kept first wins, as if all were compared in order.
    const float cell = std::max(threshold, 1e-6f) * 2;
    // A cell is twice the threshold wide, so a match lies in the same cell or a direct neighbour.
    // With a threshold of 0.1, x = 0.19 falls in cell 0 and x = 0.25 in cell 1, yet they are
    // compared.
    const auto cellOf = [cell](Vec3 position) { return glm::ivec3(glm::floor(position / cell)); };
    const auto key = [](glm::ivec3 c) {
        return (std::uint64_t(std::uint32_t(c.x)) * 73856093u) ^ (std::uint64_t(std::uint32_t(c.y)) * 19349663u) ^
               (std::uint64_t(std::uint32_t(c.z)) * 83492791u);
    };
    std::unordered_multimap<std::uint64_t, std::size_t> kept;
    const auto weld = [&](std::size_t i) {
        const Vec3 position = mesh.Positions[i];
        const glm::ivec3 home = cellOf(position);
        // One past the last kept vertex stands for no match yet.
        std::size_t first = welded.vertex.size();
        for (int dz = -1; dz <= 1; ++dz)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const glm::ivec3 near = home + glm::ivec3(dx, dy, dz);
                    const auto [from, to] = kept.equal_range(key(near));
                    for (auto it = from; it != to; ++it) {
                        const std::size_t j = it->second;
                        // Different cells can share a key, so the cell itself is checked too. `j <
                        // first` settles on the lowest index whatever order the cells are visited
                        // in.
                        if (j < first && cellOf(welded.vertex[j]) == near &&
                            Distance(welded.vertex[j], position) <= threshold &&
                            Distance(welded.uvs[j], mesh.Uvs[i]) <= threshold)
                            first = j;
                    }
                }
        if (first < welded.vertex.size()) return first;
        // Runs before the `push_back`, while the size is still the index that the new vertex will
        // get.
        kept.emplace(key(home), welded.vertex.size());
        welded.vertex.push_back(position);
        welded.uvs.push_back(mesh.Uvs[i]);
        if (i < mesh.Colors.size()) welded.colors.push_back(mesh.Colors[i]);
        return welded.vertex.size() - 1;
    };
    std::vector<int> newIndexOf;
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) newIndexOf.push_back(static_cast<int>(weld(i)));
    // No triangle is removed; one whose corners were merged stays in the list with repeated
    // indices.
    for (std::uint32_t index : mesh.Indices) welded.triangles.push_back(newIndexOf[index]);
    welded.BuildMesh(mesh);
}

void MeshHelper::SetVisible(SceneObject* object, bool visible) {
    // Null is accepted, so a look-up's result can be passed on unchecked.
    if (!object) return;
    // Only the renderers are switched, those of inactive descendants too; the objects stay as
    // active as they were.
    for (MeshRenderer* renderer : object->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->SetEnabled(visible);
}

void MeshHelper::ShowMesh(std::span<const Handle<SceneObject>> objects) {
    for (SceneObject* object : objects) ShowMesh(object);
}

void MeshHelper::HideMesh(std::span<const Handle<SceneObject>> objects) {
    for (SceneObject* object : objects) HideMesh(object);
}

void MeshHelper::Show(const SceneObject& parent, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) ShowMesh(parent.FindChild(path));
}

void MeshHelper::Hide(const SceneObject& parent, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) HideMesh(parent.FindChild(path));
}

// Searches the scene for each path, whereas `Show` starts from a given parent.
void MeshHelper::ShowMeshByName(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) ShowMesh(Scene::Find(path));
}

void MeshHelper::HideMeshByName(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) HideMesh(Scene::Find(path));
}

} // namespace torvane
