/*
 * Builds, joins and cuts indexed meshes held as parallel arrays, one entry a vertex, with an empty
 * array for an attribute that is absent. The solids are made either from flat faces with their own
 * corners or from rings of vertices stacked bottom to top and joined by quads. Appending and
 * slicing carry the attributes across and renumber the indices to suit the new vertex order.
 * Appending, clearing and recalculating normals also raise the revision; the small adding methods
 * and the slices do not.
 */
#include "engine/core/Mesh.h"

#include <map>

namespace torvane {

namespace {

/// Appends one attribute of another mesh, filling in where only one of the two has it.
template <class T, class Change>
void AppendAttribute(std::vector<T>& own, std::size_t ownCount, const std::vector<T>& other, std::size_t otherCount,
                     T blank, bool needed, Change change) {
    // Leaving an attribute empty when neither mesh has it keeps the rule that an array is either
    // empty or complete.
    if (own.empty() && other.empty() && !needed) return;
    // Gives the vertices that were here before the append a blank value, if they had none.
    own.resize(ownCount, blank);
    // Blanks go through `change` as well, so vertices without colours still come out tinted.
    for (std::size_t i = 0; i < otherCount; ++i) own.push_back(change(other.empty() ? blank : other[i]));
}

/// Joins the last two of the rings of `sides + 1` vertices that a mesh ends with; the later ring is the higher one.
void JoinRings(Mesh& mesh, int sides) {
    // The first vertex of the last ring. With 4 sides and 10 vertices, `upper` is 5 and `lower` 0,
    // and the first quad is 0, 5, 6, 1.
    const auto upper = static_cast<std::uint32_t>(mesh.Positions.size() - sides - 1);
    const std::uint32_t lower = upper - sides - 1;
    for (int side = 0; side < sides; ++side)
        mesh.AddQuad(lower + side, upper + side, upper + side + 1, lower + side + 1);
}

/// `normal` is given as (outward, upward).
void AddRing(Mesh& mesh, int sides, float radius, float y, Vec2 normal, float v) {
    // One vertex more than there are sides: the last repeats the place of the first with u at 1,
    // so that the texture does not run backwards across the seam.
    for (int side = 0; side <= sides; ++side) {
        const float u = static_cast<float>(side) / sides;
        const Vec3 outward{CosDeg(360 * u), 0, SinDeg(360 * u)};
        mesh.AddVertex(outward * radius + AxisY * y, outward * normal.x + AxisY * normal.y, {u, v});
    }
}

} // namespace

std::uint32_t Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    Positions.push_back(position);
    Normals.push_back(normal);
    Uvs.push_back(uv);
    Colors.push_back(color);
    return static_cast<std::uint32_t>(Positions.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Indices.insert(Indices.end(), {a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Split along the diagonal from a to c; both triangles keep the winding of the quad.
    Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

void Mesh::AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide. The diagonals are normalized first, since the product for a very small face would
    // otherwise count as negligible and become zero.
    const Vec3 normal = Normalized(Cross(Normalized(c - a), Normalized(d - b)));
    const std::uint32_t first = AddVertex(a, normal, {0, 0}, color);
    AddVertex(b, normal, {0, 1}, color);
    AddVertex(c, normal, {1, 1}, color);
    AddVertex(d, normal, {1, 0}, color);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    // Taken before the positions grow: `base` is both the number of vertices to pad and the offset
    // of the new indices.
    const std::size_t base = Positions.size(), count = other.Positions.size();
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(transform)));
    for (const Vec3 position : other.Positions) Positions.emplace_back(transform * Vec4(position, 1));
    AppendAttribute(Normals, base, other.Normals, count, AxisY, false,
                    [&](Vec3 n) { return Normalized(forNormals * n); });
    AppendAttribute(Uvs, base, other.Uvs, count, Vec2(), false, std::identity());
    AppendAttribute(Uvs2, base, other.Uvs2, count, Vec2(), false, std::identity());
    // A tint needs colours to act on, so it creates the array even when neither mesh has one.
    AppendAttribute(Colors, base, other.Colors, count, Color(), tint != Color(),
                    [&](Color color) { return color * tint; });

    const std::size_t firstIndex = Indices.size();
    for (const std::uint32_t index : other.Indices) Indices.push_back(static_cast<std::uint32_t>(base + index));
    // A negative determinant means a mirroring, which reverses the winding. Swapping two corners
    // of each new triangle turns it back; lines and points have no winding.
    if (Kind == Topology::Triangles && glm::determinant(Mat3(transform)) < 0)
        for (std::size_t i = firstIndex; i + 2 < Indices.size(); i += 3) std::swap(Indices[i + 1], Indices[i + 2]);
    Touch();
}

void Mesh::ReserveFor(std::span<const Mesh* const> others) {
    std::size_t vertices = Positions.size(), indices = Indices.size();
    for (const Mesh* other : others) {
        vertices += other->Positions.size();
        indices += other->Indices.size();
    }
    const auto reserve = [&](auto& own, auto attribute) {
        const bool given = std::ranges::any_of(others, [&](const Mesh* other) { return !(other->*attribute).empty(); });
        // An attribute that no mesh has gets no memory.
        if (given || !own.empty()) own.reserve(vertices);
    };
    Positions.reserve(vertices);
    reserve(Normals, &Mesh::Normals);
    reserve(Uvs, &Mesh::Uvs);
    reserve(Uvs2, &Mesh::Uvs2);
    reserve(Colors, &Mesh::Colors);
    Indices.reserve(indices);
}

// `Kind` is left as it was, and the vectors keep their capacity for refilling.
void Mesh::Clear() {
    Positions.clear();
    Normals.clear();
    Uvs.clear();
    Uvs2.clear();
    Colors.clear();
    Indices.clear();
    Touch();
}

void Mesh::RecalculateNormals() {
    Normals.assign(Positions.size(), Vec3());
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vec3 corner = Positions[Indices[i]];
        // Left unnormalized: its length is twice the area of the triangle, so larger triangles
        // weigh more in the shared normal.
        const Vec3 weighted = Cross(Positions[Indices[i + 1]] - corner, Positions[Indices[i + 2]] - corner);
        for (std::size_t k = i; k < i + 3; ++k) Normals[Indices[k]] += weighted;
    }
    // Tests against exact zero rather than calling `Normalized`, so that tiny triangles keep their
    // direction. Vertices without a triangle, or whose sum cancels out, point up.
    for (Vec3& normal : Normals) normal = Length(normal) > 0 ? glm::normalize(normal) : AxisY;
    Touch();
}

std::vector<Mesh> Slices(const Mesh& mesh, float length) {
    const std::vector<Vec3>& at = mesh.Positions;
    const float lowest = mesh.CalculateBounds().Min.z;
    // Ordered by slice number, which gives the result its order from the lowest z up; a slice
    // without triangles has no entry.
    std::map<int, std::vector<std::uint32_t>> triangles;
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const float middle = (at[mesh.Indices[i]].z + at[mesh.Indices[i + 1]].z + at[mesh.Indices[i + 2]].z) / 3;
        // With the lowest z at -5 and a length of 10, a middle at 7 gives 1.2 and so slice 1. The
        // lower limit catches a middle that rounding puts just below the lowest z.
        triangles[std::max(int(std::floor((middle - lowest) / length)), 0)].push_back(std::uint32_t(i));
    }
    std::vector<Mesh> cut;
    cut.reserve(triangles.size());
    // Where each vertex went in the slice being filled: a vertex shared across a cut is copied to each side.
    constexpr std::uint32_t None = UINT32_MAX;
    std::vector<std::uint32_t> moved(at.size(), None);
    for (const auto& [number, firsts] : triangles) {
        Mesh& slice = cut.emplace_back();
        slice.Kind = mesh.Kind;
        for (const std::uint32_t first : firsts) {
            for (std::uint32_t corner = first; corner < first + 3; ++corner) {
                const std::uint32_t from = mesh.Indices[corner];
                // The first use of a vertex in this slice copies it with its attributes; later
                // uses only repeat its new index.
                if (moved[from] == None) {
                    moved[from] = std::uint32_t(slice.Positions.size());
                    slice.Positions.push_back(at[from]);
                    if (!mesh.Normals.empty()) slice.Normals.push_back(mesh.Normals[from]);
                    if (!mesh.Uvs.empty()) slice.Uvs.push_back(mesh.Uvs[from]);
                    if (!mesh.Uvs2.empty()) slice.Uvs2.push_back(mesh.Uvs2[from]);
                    if (!mesh.Colors.empty()) slice.Colors.push_back(mesh.Colors[from]);
                }
                slice.Indices.push_back(moved[from]);
            }
        }
        // Clears just the entries this slice set, so the table can serve the next one without
        // being refilled for the whole mesh.
        for (const std::uint32_t first : firsts)
            for (std::uint32_t corner = first; corner < first + 3; ++corner) moved[mesh.Indices[corner]] = None;
    }
    return cut;
}

Bounds Mesh::CalculateBounds() const {
    Bounds bounds;
    for (const Vec3 position : Positions) bounds.Include(position);
    return bounds;
}

Mesh Shapes::Box(Vec3 size) {
    Mesh mesh;
    for (const Vec3 normal : {AxisX, -AxisX, AxisY, -AxisY, AxisZ, -AxisZ}) {
        // The top and bottom need another `up`, as a cross product with a parallel one would be
        // zero.
        const Vec3 up = normal.y == 0 ? AxisY : AxisZ, right = Cross(normal, up);
        // For size (2, 4, 6) and the +x face, `right` is +z, so corner(-1, -1) is (1, -2, -3).
        const auto corner = [&](float x, float y) { return (normal + right * x + up * y) * size / 2.0f; };
        mesh.AddFace(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
    return mesh;
}

Mesh Shapes::Quad(Vec2 size) {
    const float x = size.x / 2, y = size.y / 2;
    Mesh mesh;
    mesh.AddFace({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0});
    return mesh;
}

Mesh Shapes::Plane(Vec2 size) {
    const float x = size.x / 2, z = size.y / 2;
    Mesh mesh;
    mesh.AddFace({-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z});
    return mesh;
}

Mesh Shapes::Sphere(float radius, int sides) {
    Mesh mesh;
    // At least two bands, since with one there would be only the poles and no volume.
    const int bands = std::max(sides / 2, 2);
    for (int ring = 0; ring <= bands; ++ring) {
        const float v = static_cast<float>(ring) / bands;
        // Runs from straight down at v 0 to straight up at v 1. On a sphere the normal is also the
        // position divided by the radius, so it gives each ring its radius and height too. The
        // poles are rings shrunk to about a point.
        const Vec2 normal{SinDeg(180 * v), -CosDeg(180 * v)};
        AddRing(mesh, sides, radius * normal.x, radius * normal.y, normal, v);
        if (ring > 0) JoinRings(mesh, sides);
    }
    return mesh;
}

Mesh Shapes::Cylinder(float bottomRadius, float topRadius, float height, int sides) {
    Mesh mesh;
    // Each band brings its own two rings, so normals are not shared across a rim and the edge
    // stays sharp. Bands must run up the outside, from the bottom centre to the top centre, for
    // the faces and normals to point outward.
    const auto addBand = [&](Vec2 from, Vec2 to) {
        // The profile's direction turned a quarter: a wall going straight up gives (1, 0), and a
        // bottom running outward gives (0, -1).
        const Vec2 normal = Normalized(Vec2(to.y - from.y, from.x - to.x));
        AddRing(mesh, sides, from.x, from.y, normal, 0);
        AddRing(mesh, sides, to.x, to.y, normal, 1);
        JoinRings(mesh, sides);
    };
    const Vec2 bottomRim{bottomRadius, -height / 2}, topRim{topRadius, height / 2};
    // An end of radius 0 is a tip and needs no cap.
    if (bottomRadius > 0) addBand({0, bottomRim.y}, bottomRim);
    addBand(bottomRim, topRim);
    if (topRadius > 0) addBand(topRim, {0, topRim.y});
    return mesh;
}

} // namespace torvane
