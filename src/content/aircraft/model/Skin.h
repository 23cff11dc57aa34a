#pragma once

#include "engine/core/Mesh.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace torvane {

/// A place on the panel texture that no line crosses.
constexpr Vec2 PlainUv{0.05f, 0.0625f};

/// A convex patch of surface, clockwise seen from outside.
struct Face {
    struct Corner {
        Vec3 Position;
        Vec3 Normal;
        Color Colour;
        Vec2 Uv = PlainUv;
    };
    enum class Finish { Bare, Paint, Glass };

    std::vector<Corner> Corners;
    /// What the shape file calls the body or wing that it lies on.
    std::string Element;
    /// The livery passes over whatever is bare.
    Finish Coat = Finish::Bare;
    /// Darkens the face under whatever paint it gets.
    float Tone = 1;

    Vec3 Normal() const;
    /// The parts where `field` is at most 0 and where it is above. A part with fewer than three corners is no face.
    std::pair<Face, Face> Split(const std::function<float(Vec3)>& field) const;
    bool Exists() const { return Corners.size() >= 3; }
    void SetColour(Color colour);
};

/// A surface that is still being worked on: loose faces that can be cut, moved and painted before they become a mesh.
struct Skin {
    std::vector<Face> Faces;

    /// Turns the face the way that its corners' normals point, and drops it if it has no area.
    void Add(Face face);
    /// A flat, bare face that looks roughly towards `outward`.
    void AddFlat(std::span<const Vec3> corners, Vec3 outward, Color colour);
    void Append(const Skin& other);
    /// Appends it and its mirror image.
    void AppendPair(const Skin& right);

    /// Across the plane of symmetry.
    Skin Mirrored() const;
    /// With a back to every face.
    Skin TwoSided(Color back) const;
    Skin& Transform(const Mat4& pose);
    /// Moves every corner, and shades the faces flat.
    Skin& Deform(const std::function<Vec3(Vec3)>& move);
    Skin& Label(std::string_view element, Face::Finish coat);
    /// Removes and returns what lies where `field` is above 0.
    Skin CutOff(const std::function<float(Vec3)>& field);

    struct Hit {
        Vec3 Point;
        std::string Element;
    };
    /// The first surface straight above a point.
    std::optional<Hit> Above(Vec3 point) const;
    Bounds Extent() const;
    Mesh ToMesh() const;
};

/// Small bare solids from which fittings are assembled.
namespace Solids {

/// A point of a turned outline; the stretch that ends at it takes its colour.
struct Ring {
    float Along = 0;
    float Radius = 0;
    Color Colour;
};

/// The outline turned about an axis. It faces outwards while it advances, and inwards while it runs back.
Skin Turned(Vec3 origin, Vec3 axis, std::span<const Ring> outline, int sides);
Skin Rod(Vec3 from, Vec3 to, float radius, Color colour, int sides = 6);
/// A flat convex outline given a thickness.
Skin Plate(std::span<const Vec3> outline, float thickness, Color colour);

} // namespace Solids

} // namespace torvane
