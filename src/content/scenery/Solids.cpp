/*
 * Makes meshes out of a few numbers or an entry of a data file. `Read` takes the first shape key
 * it finds in an entry and passes the numbers to the maker of that shape. Blocks, prisms and beams
 * come down to `Loft`, which walls the space between rings of points and closes the last ring
 * through `AddLid`, while a lattice is four turned copies of a set of beams. The order of the
 * points in a ring decides which way its faces look, so a new shape must keep to it.
 */
#include "content/scenery/Solids.h"

namespace torvane::Solids {

namespace {

// The cross products about the mean add up to the normal of the whole ring, which points up for a
// clockwise ring. The triangles fan out from the first point, two for a ring of four, so the ring
// must be convex. The lid has vertices of its own, which keeps its light apart from the walls'.
void AddLid(Mesh& mesh, const std::vector<Vec3>& ring) {
    Vec3 mean, normal;
    for (Vec3 point : ring) mean += point / float(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) normal += Cross(ring[i] - mean, ring[(i + 1) % ring.size()] - mean);
    const auto first = std::uint32_t(mesh.Positions.size());
    for (Vec3 point : ring) mesh.AddVertex(point, Normalized(normal));
    for (std::uint32_t i = 2; i < ring.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

// `Loft` leaves the foot open. Its lid takes the ring backwards, which turns the normal outward,
// away from the top.
Mesh Closed(const std::vector<Vec3>& foot, const std::vector<Vec3>& top) {
    Mesh mesh = Loft({foot, top});
    AddLid(mesh, {foot.rbegin(), foot.rend()});
    return mesh;
}

std::vector<Vec3> Rectangle(Vec2 size, float y) {
    const Vec2 half = size / 2.0f;
    return {{-half.x, y, -half.y}, {-half.x, y, half.y}, {half.x, y, half.y}, {half.x, y, -half.y}};
}

/// Lights a turned shape as round, but keeps the edges of its profile.
Mesh Rounded(Mesh mesh) {
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        Vec3& normal = mesh.Normals[i];
        // Leaving out y gives the direction away from the vertical axis, so this must run before
        // the shape is moved or tilted. The sideways part of the flat normal is dropped and its
        // slope kept.
        const Vec3 outward = Normalized(mesh.Positions[i] * Vec3(1, 0, 1));
        normal = Normalized(outward * Dot(outward, normal) + AxisY * normal.y);
    }
    return mesh;
}

} // namespace

// Needs at least one ring, and no ring may have fewer points than the one below it, whose count
// drives the loop.
Mesh Loft(const std::vector<std::vector<Vec3>>& rings) {
    Mesh mesh;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const std::vector<Vec3>&below = rings[level - 1], &above = rings[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            mesh.AddFace(below[next], above[next], above[i], below[i]);
        }
    }
    AddLid(mesh, rings.back());
    return mesh;
}

Mesh Block(Vec3 size, Vec2 taper) {
    return Closed(Rectangle(Horizontal(size), 0), Rectangle(Horizontal(size) * taper, size.y));
}

// The half width is measured to the middle of a flat side, so the corners lie further out: with 4
// sides, 5 becomes a reach of 7.07 and a corner at (5, 5). The profile runs from bottom to top for
// walls that face outward, and its ends stay open unless they have a half width of 0.
Mesh Turned(const std::vector<Vec2>& profile, int sides) {
    const float step = 360.0f / float(sides);
    const auto corner = [&](Vec2 point, int side) {
        const float angle = (float(side) + 0.5f) * step, reach = point.x / CosDeg(step / 2);
        return Vec3(SinDeg(angle) * reach, point.y, CosDeg(angle) * reach);
    };
    Mesh mesh;
    for (std::size_t i = 1; i < profile.size(); ++i)
        for (int side = 0; side < sides; ++side)
            mesh.AddFace(corner(profile[i - 1], side + 1), corner(profile[i], side + 1), corner(profile[i], side),
                         corner(profile[i - 1], side));
    return mesh;
}

Mesh Prism(const std::vector<Vec2>& section, float length) {
    std::vector<Vec3> front, back;
    for (Vec2 point : section) {
        front.emplace_back(point, length / 2);
        back.emplace_back(point, -length / 2);
    }
    // The front serves as the foot and the back as the top, which is why the section is clockwise
    // seen from behind.
    return Closed(front, back);
}

Mesh Beams(const std::vector<Vec3>& points, float width) {
    Mesh mesh;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 span = points[i] - points[i - 1];
        // The bar stands along y, so the quarter turn about x first lays it along z, which the
        // look rotation then points down the span. An upright span would be parallel to `AxisY`
        // and needs another up direction.
        const Quat along = LookRotation(span, Length(Horizontal(span)) > 0.01f ? AxisY : AxisZ) * AngleAxis(90, AxisX);
        const Mesh bar = Loft({Rectangle(Vec2(width), 0), Rectangle(Vec2(width), Length(span))});
        mesh.Append(bar, PoseMatrix(points[i - 1], along));
    }
    return mesh;
}

// A foot of 6, a top of 2 and a height of 20 give 32 / 8 = 4 bays.
Mesh Lattice(float footWidth, float topWidth, float height, float barWidth) {
    const int bays = std::max(RoundToInt(1.6f * height / (footWidth + topWidth)), 1);
    const auto corner = [&](int bay, float side) {
        const float share = float(bay) / float(bays), half = Lerp(footWidth, topWidth, share) / 2;
        return Vec3(side * half, share * height, half);
    };
    std::vector<Vec3> bracing;
    for (int bay = 0; bay <= bays; ++bay) bracing.push_back(corner(bay, bay % 2 ? 1 : -1));
    // One leg and the top bar are enough for a face, since the neighbouring face brings the other
    // leg when it is turned.
    Mesh face = Beams({corner(0, 1), corner(bays, 1), corner(bays, -1)}, barWidth);
    face.Append(Beams(bracing, 0.7f * barWidth));
    Mesh mesh;
    for (float heading : {0, 90, 180, 270}) mesh.Append(face, PoseMatrix({}, AngleAxis(heading, AxisY)));
    return mesh;
}

Mesh Read(const Data& part) {
    constexpr int FewestRoundSides = 9;
    const int sides = part["sides"].Or(12);
    if (const Data size = part["block"]) return Block(size.As<Vec3>(), part["taper"].Or(Vec2(1)));
    if (const Data section = part["prism"]) return Prism(section.AsList<Vec2>(), part["length"].As<float>());
    if (const Data points = part["beams"]) return Beams(points.AsList<Vec3>(), part["width"].Or(0.4f));
    if (const Data profile = part["turned"]) {
        const Mesh turned = Turned(profile.AsList<Vec2>(), sides);
        return sides < FewestRoundSides ? turned : Rounded(turned);
    }
    if (const Data radius = part["ball"]) return Shapes::Sphere(radius.As<float>(), sides);
    if (const Data rings = part["loft"]) {
        std::vector<std::vector<Vec3>> points;
        for (const Data& ring : rings.Items()) points.push_back(ring.AsList<Vec3>());
        return Loft(points);
    }
    // The last resort, for an entry with none of the keys above: foot width, top width and height,
    // in that order.
    const Vec3 size = part["lattice"].As<Vec3>();
    return Lattice(size.x, size.y, size.z, part["width"].Or(0.4f));
}

} // namespace torvane::Solids
