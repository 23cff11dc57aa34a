#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace torvane {

/// Geometry in memory, shared through `std::shared_ptr`. Clockwise triangles face the viewer. Every attribute but the
/// positions may be left empty; otherwise it has one value a vertex. Call `Touch` after changing a mesh already drawn.
struct Mesh {
    enum class Topology { Triangles, Lines, Points };

    std::vector<Vec3> Positions;
    std::vector<Vec3> Normals;
    std::vector<Vec2> Uvs;
    std::vector<Vec2> Uvs2;
    std::vector<Color> Colors;
    std::vector<std::uint32_t> Indices;
    Topology Kind = Topology::Triangles;

    /// Fills all of position, normal, first texture coordinate and colour; returns the index.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal = AxisY, Vec2 uv = {}, Color color = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// A flat quad with its own vertices, clockwise from the corner whose texture coordinate is (0, 0).
    void AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = {});
    /// Adds a moved and tinted copy of another mesh; a mirroring transform keeps its faces outward.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {});
    /// Makes room for appending all of `others`, so that each array grows once rather than by doubling as they come.
    void ReserveFor(std::span<const Mesh* const> others);
    void Clear();
    /// Smooth wherever triangles share vertices.
    void RecalculateNormals();

    Bounds CalculateBounds() const;
    void Touch() { ++Revision; }

    std::uint32_t Revision = 0;
    /// What the renderer keeps of this mesh. A copy of the mesh starts without it.
    struct Upload {
        std::shared_ptr<struct MeshBuffers> Buffers;
        Upload() = default;
        Upload(const Upload& /*other*/) {}
        Upload& operator=(const Upload& other) {
            if (&other != this) Buffers.reset();
            return *this;
        }
    };
    mutable Upload Uploaded;
};

/// The triangles of a mesh in slices `length` thick along z, each triangle in the slice that holds its middle, from
/// the lowest z up; a slice holds only the vertices that its triangles use. Empty slices are left out.
std::vector<Mesh> Slices(const Mesh& mesh, float length);

/// Plain solids centred on the origin, with normals, texture coordinates and white vertices.
namespace Shapes {

Mesh Box(Vec3 size);
/// In the xy plane, facing -z: seen by a camera that looks along +z.
Mesh Quad(Vec2 size);
/// In the xz plane, facing up.
Mesh Plane(Vec2 size);
Mesh Sphere(float radius, int sides = 16);
/// Along y, with both ends closed. Unequal radii make a cone.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides = 12);

} // namespace Shapes

} // namespace torvane
