#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Mesh.h"

#include <span>
#include <string>
#include <vector>

namespace torvane {

class SceneObject;

/// Builds triangle meshes from pieces. An instance gathers geometry and writes it in one go; the static operations
/// work on a mesh as it stands, or show and hide the meshes of a subtree.
///
/// The indices of a piece count its own vertices from 0. A piece without indices is an outline: a simple polygon in the
/// horizontal plane, in either winding, which is filled with triangles that face up.
class MeshHelper {
public:
    using Vertices = std::span<const Vec3>;
    using Indices = std::span<const int>;
    using Uvs = std::span<const Vec2>;

    std::vector<Vec3> vertex;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    std::vector<Color> colors; ///< Used only when there is one for each vertex.

    /// Colours every vertex added since the last call.
    void AddColorForNewVertex(Color color);
    void FastAddTriangles(Vertices newVertices, Indices newTriangles, Uvs newUvs);
    void FastAddTriangles(Vertices outline, Uvs newUvs);
    void BuildMesh(Mesh& mesh) const;

    static std::vector<int> Triangulate(Vertices outline);

    static void ResetMesh(Mesh& mesh);
    static Mesh& AddTriangles(Mesh& mesh, Vertices vertices, Indices indices, Uvs newUvs);
    static Mesh& AddTriangles(Mesh& mesh, Vertices outline, Uvs newUvs);
    /// These two map the whole mesh afresh from above, one repeat to `textureSize` metres.
    static Mesh& AddTriangles(Mesh& mesh, Vertices vertices, Indices indices, float textureSize);
    static Mesh& AddTriangles(Mesh& mesh, Vertices outline, float textureSize);
    /// Any form of `AddTriangles`, in place of what the mesh held.
    template <class... Piece>
    static Mesh& SetTriangles(Mesh& mesh, const Piece&... piece) {
        ResetMesh(mesh);
        return AddTriangles(mesh, piece...);
    }
    /// Welds vertices that lie within `threshold` of each other both in space and on the texture.
    static void OptimizeMesh(Mesh& mesh, float threshold);

    /// Switches the mesh renderers of an object and of everything below it; a missing object is skipped.
    static void SetVisible(SceneObject* object, bool visible);
    static void ShowMesh(SceneObject* object) { SetVisible(object, true); }
    static void HideMesh(SceneObject* object) { SetVisible(object, false); }
    static void ShowMesh(std::span<const Handle<SceneObject>> objects);
    static void HideMesh(std::span<const Handle<SceneObject>> objects);
    /// By names or paths below `parent`.
    static void Show(const SceneObject& parent, const std::vector<std::string>& paths);
    static void Hide(const SceneObject& parent, const std::vector<std::string>& paths);
    /// By names or paths anywhere in the scene.
    static void ShowMeshByName(const std::vector<std::string>& paths);
    static void HideMeshByName(const std::vector<std::string>& paths);
};

} // namespace torvane
