#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace torvane {

/// A corner of a clipped outline, in whole millimetres of the airport plane: x, and z as `Y`.
struct IntPoint {
    std::int64_t X = 0, Y = 0;

    bool operator==(const IntPoint&) const = default;
};

/// One closed outline. Made from points of the plane it snaps them to millimetres, towards zero, and drops their
/// height.
struct ClipPath {
    std::vector<IntPoint> Points;

    ClipPath() = default;
    explicit ClipPath(std::vector<IntPoint> points) : Points(std::move(points)) {}
    explicit ClipPath(const std::vector<Vec3>& points);

    static IntPoint Snap(Vec3 point);
    std::vector<Vec3> ToVector3List() const;
};

/// An area of the airport plane as a set of outlines, read even-odd; an empty set covers nothing. Union and difference
/// are exact, so edges that two areas share stay shared.
struct ClipPaths {
    std::vector<ClipPath> Paths;

    ClipPaths() = default;
    /// Exactly one outline.
    explicit ClipPaths(const std::vector<Vec3>& outline) { Paths.emplace_back(outline); }

    bool IsEmpty() const { return Paths.empty(); }
    std::vector<std::vector<Vec3>> ToVector3Lists() const;
    /// Square metres, holes taken off.
    double Area() const;
};

/// An area kept as pieces that may overlap, for one that grows by many small additions: it is never merged, and only
/// the pieces near a subject take part in cutting the area from it.
class ClipPieces {
public:
    ClipPieces() = default;
    explicit ClipPieces(ClipPaths start) : pieces(std::move(start)) {}

    /// A single outline, in either direction.
    void Add(const ClipPath& outline);
    /// What of `subject` lies outside the area.
    ClipPaths CutFrom(const ClipPaths& subject) const;

private:
    ClipPaths pieces; ///< Outlines that wind the same way, or holes in them that wind the other way.
};

ClipPaths operator+(const ClipPaths& subject, const ClipPaths& clip);
ClipPaths operator-(const ClipPaths& subject, const ClipPaths& clip);

} // namespace torvane
