/*
 * Treats a surface as a loose list of polygons, each with its own corners, so that faces can be
 * split, moved and coloured one by one. Areas, height lookups and meshing all fan out from a
 * face's first corner, so faces need to stay convex. New faces go through Skin::Add, which drops
 * slivers and sets the winding by the corner normals; the solids rely on it and list their corners
 * in either direction. ToMesh comes at the end and bakes the tone into the colours.
 */
#include "content/aircraft/model/Skin.h"

namespace torvane {

namespace {

// The mixed normal is shorter than 1 and has to be normalised again.
Face::Corner Between(const Face::Corner& a, const Face::Corner& b, float weight) {
    return {Lerp(a.Position, b.Position, weight), Normalized(Lerp(a.Normal, b.Normal, weight)),
            Lerp(a.Colour, b.Colour, weight), Lerp(a.Uv, b.Uv, weight)};
}

/// Along the face's normal, and twice as long as its area.
Vec3 AreaVector(const Face& face) {
    Vec3 sum{0};
    const Vec3 first = face.Corners[0].Position;
    for (std::size_t i = 2; i < face.Corners.size(); ++i)
        sum += Cross(face.Corners[i - 1].Position - first, face.Corners[i].Position - first);
    return sum;
}

/// The height at which a vertical line meets a triangle.
std::optional<float> HeightIn(Vec3 a, Vec3 b, Vec3 c, Vec3 point) {
    // The y of the cross product is twice the signed area seen from above, so heights play no part
    // in it. Divided by their sum, the shares come out positive inside for either winding.
    const auto share = [&](Vec3 from, Vec3 to) { return Cross(from - point, to - point).y; };
    const Vec3 shares(share(b, c), share(c, a), share(a, b));
    const float whole = shares.x + shares.y + shares.z;
    // A sum near 0 means a triangle that stands upright or has no area. The small negative limit
    // lets a line exactly through a shared edge hit instead of slipping between two triangles.
    if (std::abs(whole) < 1e-6f || glm::any(glm::lessThan(shares / whole, Vec3(-1e-4f)))) return std::nullopt;
    return Dot(shares, Vec3(a.y, b.y, c.y)) / whole;
}

} // namespace

// Needs a face with some area; a zero vector cannot be normalised.
Vec3 Face::Normal() const {
    return glm::normalize(AreaVector(*this));
}

// Walks round the face once and deals its corners out: above 0 to the second face, the rest to the
// first. Either may come back without corners, so hand both to Add, which drops it.
std::pair<Face, Face> Face::Split(const std::function<float(Vec3)>& field) const {
    Face below{{}, Element, Coat, Tone};
    Face above = below;
    // Starting from the last corner puts the closing edge to the test as well.
    const Corner* previous = &Corners.back();
    float before = field(previous->Position);
    for (const Corner& corner : Corners) {
        const float now = field(corner.Position);
        if ((before > 0) != (now > 0)) {
            // The field is taken as linear along the edge: from 1 to -3 the cut lies at 1 / 4 of
            // the way. The signs differ here, so the divisor is not 0. Both faces get the same
            // corner and stay joined.
            const Corner crossing = Between(*previous, corner, before / (before - now));
            below.Corners.push_back(crossing);
            above.Corners.push_back(crossing);
        }
        (now > 0 ? above : below).Corners.push_back(corner);
        previous = &corner;
        before = now;
    }
    return {std::move(below), std::move(above)};
}

void Face::SetColour(Color colour) {
    for (Corner& corner : Corners) corner.Colour = colour;
}

void Skin::Add(Face face) {
    if (!face.Exists()) return;
    const Vec3 area = AreaVector(face);
    if (glm::length(area) < 1e-6f) return;
    Vec3 outward{0};
    for (const Face::Corner& corner : face.Corners) outward += corner.Normal;
    // The corner normals say which side is out. A face wound against them is reversed, so callers
    // need to get only the normals right.
    if (Dot(area, outward) < 0) std::ranges::reverse(face.Corners);
    Faces.push_back(std::move(face));
}

// The outward vector need only point to the proper side. It picks between the plane's two normals,
// and the corners then get the exact one.
void Skin::AddFlat(std::span<const Vec3> corners, Vec3 outward, Color colour) {
    Face face;
    for (Vec3 position : corners) face.Corners.push_back({position, outward, colour});
    const Vec3 normal = face.Normal();
    for (Face::Corner& corner : face.Corners) corner.Normal = normal * Sign(Dot(normal, outward));
    Add(std::move(face));
}

// Copies the faces unchecked, so they should have passed through Add before. The other skin must
// not be this one, as a vector cannot insert its own range.
void Skin::Append(const Skin& other) {
    Faces.insert(Faces.end(), other.Faces.begin(), other.Faces.end());
}

void Skin::AppendPair(const Skin& right) {
    Append(right);
    Append(right.Mirrored());
}

Skin Skin::Mirrored() const {
    Skin image = *this;
    for (Face& face : image.Faces) {
        // Mirroring turns the winding round, so the corners are reversed to match. The first one
        // stays first.
        std::reverse(face.Corners.begin() + 1, face.Corners.end());
        for (Face::Corner& corner : face.Corners) {
            corner.Position.x *= -1;
            corner.Normal.x *= -1;
        }
    }
    return image;
}

Skin Skin::TwoSided(Color back) const {
    Skin both = *this;
    for (Face face : Faces) {
        // The new corner leaves out the texture coordinates. With the normal turned round, Add
        // also reverses the winding.
        for (Face::Corner& corner : face.Corners) corner = {corner.Position, -corner.Normal, back};
        face.Coat = Face::Finish::Bare;
        both.Add(std::move(face));
    }
    return both;
}

Skin& Skin::Transform(const Mat4& pose) {
    for (Face& face : Faces)
        for (Face::Corner& corner : face.Corners) {
            corner.Position = pose * Vec4(corner.Position, 1);
            // Right for turns and shifts. A pose that scales would leave the normals at the wrong
            // length or angle.
            corner.Normal = Mat3(pose) * corner.Normal;
        }
    return *this;
}

Skin& Skin::Deform(const std::function<Vec3(Vec3)>& move) {
    for (Face& face : Faces) {
        for (Face::Corner& corner : face.Corners) corner.Position = move(corner.Position);
        // The old normals mean nothing after a free movement, so they are taken afresh from the
        // winding. Each face ends up flat shaded.
        const Vec3 normal = face.Normal();
        for (Face::Corner& corner : face.Corners) corner.Normal = normal;
    }
    return *this;
}

Skin& Skin::Label(std::string_view element, Face::Finish coat) {
    for (Face& face : Faces) {
        face.Element = element;
        face.Coat = coat;
    }
    return *this;
}

// Keeps the part where the field is 0 or less and returns the rest, so the two together still make
// up the old surface.
Skin Skin::CutOff(const std::function<float(Vec3)>& field) {
    Skin kept, removed;
    for (const Face& face : Faces) {
        auto [below, above] = face.Split(field);
        kept.Add(std::move(below));
        removed.Add(std::move(above));
    }
    *this = std::move(kept);
    return removed;
}

std::optional<Skin::Hit> Skin::Above(Vec3 point) const {
    std::optional<Hit> nearest;
    for (const Face& face : Faces)
        for (std::size_t i = 2; i < face.Corners.size(); ++i) {
            const auto height =
                HeightIn(face.Corners[0].Position, face.Corners[i - 1].Position, face.Corners[i].Position, point);
            // A face at exactly the point's height does not count as above it.
            if (height && *height > point.y && (!nearest || *height < nearest->Point.y))
                nearest = Hit{{point.x, *height, point.z}, face.Element};
        }
    return nearest;
}

Bounds Skin::Extent() const {
    Bounds extent;
    for (const Face& face : Faces)
        for (const Face::Corner& corner : face.Corners) extent.Include(corner.Position);
    return extent;
}

Mesh Skin::ToMesh() const {
    Mesh mesh;
    for (const Face& face : Faces) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (const Face::Corner& corner : face.Corners) {
            // Corners are not shared between faces, which keeps hard edges and separate colours.
            // From the third corner on each one closes a triangle: a quad gives 0, 1, 2 and 0, 2,
            // 3.
            const std::uint32_t index =
                mesh.AddVertex(corner.Position, corner.Normal, corner.Uv, corner.Colour * face.Tone);
            if (index >= first + 2) mesh.AddTriangle(first, index - 1, index);
        }
    }
    return mesh;
}

Skin Solids::Turned(Vec3 origin, Vec3 axis, std::span<const Ring> outline, int sides) {
    constexpr float CreaseCosine = 0.7f;
    const int last = static_cast<int>(outline.size()) - 1;
    // Normals of the outline are (along, outwards).
    const auto stretchNormal = [&](int from) {
        const Ring &a = outline[from], &b = outline[from + 1];
        // Equal radii give (0, 1), straight outwards. A ring that shrinks in place gives (1, 0),
        // an end cap facing along the axis. An outline that runs back makes the second part
        // negative, which faces the skin inwards like the inside of a funnel.
        return Normalized(Vec2(a.Radius - b.Radius, b.Along - a.Along));
    };
    // Neighbouring stretches share a smooth normal if they bend by less than about 45 degrees. A
    // sharper bend, or an end of the outline, keeps its own and shows as a crease.
    const auto blended = [&](int stretch, int neighbour) {
        const Vec2 own = stretchNormal(stretch);
        if (neighbour < 0 || neighbour >= last) return own;
        const Vec2 other = stretchNormal(neighbour);
        return Dot(own, other) > CreaseCosine ? Normalized(own + other) : own;
    };

    axis = Normalized(axis);
    // The helper axis changes when the axis is nearly upright, as the cross product with y would
    // then vanish.
    const Vec3 across = Normalized(Cross(std::abs(axis.y) > 0.9f ? AxisZ : AxisY, axis));
    const Vec3 over = Cross(axis, across);
    Skin skin;
    for (int i = 0; i < last; ++i) {
        const Vec2 normals[] = {blended(i, i - 1), blended(i, i + 1)};
        const auto corner = [&](int end, int side) -> Face::Corner {
            const Ring& ring = outline[i + end];
            const Vec3 spoke = across * CosDeg(360.0f * side / sides) + over * SinDeg(360.0f * side / sides);
            return {origin + axis * ring.Along + spoke * ring.Radius, axis * normals[end].x + spoke * normals[end].y,
                    outline[i + 1].Colour};
        };
        for (int side = 0; side < sides; ++side) {
            Face face{{corner(0, side), corner(1, side)}};
            // At a ring of radius 0 all sides meet in one point, so the second corner there is
            // left out and the face is a triangle.
            if (outline[i + 1].Radius > 0) face.Corners.push_back(corner(1, side + 1));
            if (outline[i].Radius > 0) face.Corners.push_back(corner(0, side + 1));
            skin.Add(std::move(face));
        }
    }
    return skin;
}

Skin Solids::Rod(Vec3 from, Vec3 to, float radius, Color colour, int sides) {
    const float length = Distance(from, to);
    // The last ring closes the far end; the near end stays open, so start a rod inside something.
    const Ring outline[] = {{0, radius, colour}, {length, radius, colour}, {length, 0, colour}};
    return Turned(from, to - from, outline, sides);
}

Skin Solids::Plate(std::span<const Vec3> outline, float thickness, Color colour) {
    // The first three points set the plane, so they must not lie in one line, and the rest should
    // lie in it too.
    const Vec3 half = Normalized(Cross(outline[1] - outline[0], outline[2] - outline[0])) * (thickness / 2);
    Skin skin;
    std::vector<Vec3> front, back;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        front.push_back(a + half);
        back.push_back(a - half);
        // The edge crossed with the plate's normal points out of the outline. As that normal comes
        // from the outline's own order, this holds for a convex outline given either way round.
        skin.AddFlat(std::array{a + half, b + half, b - half, a - half}, Cross(b - a, half), colour);
    }
    skin.AddFlat(front, half, colour);
    skin.AddFlat(back, -half, colour);
    return skin;
}

} // namespace torvane
