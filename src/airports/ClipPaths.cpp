/*
 * Adds and subtracts areas of the airport plane with the Clipper library, in whole millimetres.
 * Outlines are converted to Clipper's paths, combined and converted back. Bounding boxes first
 * sort out which outlines can meet the other operand: a sum carries the rest over untouched, a
 * difference ignores them. ClipPieces instead collects outlines unmerged and resolves their
 * overlaps only when its area is cut from something.
 */
#include "airports/ClipPaths.h"

#include <polyclipping/clipper.hpp>

namespace torvane {
namespace {

constexpr double PerMetre = 1000;

ClipperLib::Paths ToClipper(const ClipPaths& area) {
    ClipperLib::Paths paths;
    for (const ClipPath& path : area.Paths) {
        auto& converted = paths.emplace_back();
        for (const IntPoint point : path.Points) converted.emplace_back(point.X, point.Y);
    }
    return paths;
}

// The subject is read even-odd in each case; only the clip's filling rule can vary, for clips
// whose outlines overlap.
ClipPaths Combine(const ClipPaths& subject, const ClipPaths& clip, ClipperLib::ClipType operation,
                  ClipperLib::PolyFillType clipFilling = ClipperLib::pftEvenOdd) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToClipper(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToClipper(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(operation, solution, ClipperLib::pftEvenOdd, clipFilling);

    ClipPaths result;
    for (const auto& path : solution) {
        auto& converted = result.Paths.emplace_back();
        for (const auto& point : path) converted.Points.push_back({point.X, point.Y});
    }
    return result;
}

/// A rectangle round outlines, in millimetres.
struct Box {
    // Starts inside out, so the first point sets all four sides and a box of nothing overlaps
    // nothing.
    std::int64_t MinX = INT64_MAX, MinY = INT64_MAX, MaxX = INT64_MIN, MaxY = INT64_MIN;

    void Include(const ClipPath& path) {
        for (const IntPoint point : path.Points) {
            MinX = std::min(MinX, point.X), MaxX = std::max(MaxX, point.X);
            MinY = std::min(MinY, point.Y), MaxY = std::max(MaxY, point.Y);
        }
    }
    bool Overlaps(const Box& other) const {
        return MinX <= other.MaxX && other.MinX <= MaxX && MinY <= other.MaxY && other.MinY <= MaxY;
    }
    bool Contains(const Box& other) const {
        return MinX <= other.MinX && other.MaxX <= MaxX && MinY <= other.MinY && other.MaxY <= MaxY;
    }
};

Box BoxOf(const ClipPath& path) {
    Box box;
    box.Include(path);
    return box;
}

Box BoxOf(const ClipPaths& area) {
    Box box;
    for (const ClipPath& path : area.Paths) box.Include(path);
    return box;
}

/// Splits an area into the outlines that may touch `near` and those that cannot. An outline comes with every other
/// that lies inside its box, so that a hole is never parted from what it is cut out of.
std::pair<ClipPaths, ClipPaths> Split(const ClipPaths& area, const Box& near) {
    std::vector<Box> boxes;
    boxes.reserve(area.Paths.size());
    for (const ClipPath& path : area.Paths) boxes.push_back(BoxOf(path));
    std::vector<bool> taken(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) taken[i] = boxes[i].Overlaps(near);
    // One pass is enough in any order: if box A holds B and B holds C, A also holds C, so whatever
    // a newly taken outline would bring in is taken along with it.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (taken[i])
            for (std::size_t j = 0; j < boxes.size(); ++j) taken[j] = taken[j] || boxes[i].Contains(boxes[j]);
    std::pair<ClipPaths, ClipPaths> parts;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        (taken[i] ? parts.first : parts.second).Paths.push_back(area.Paths[i]);
    return parts;
}

} // namespace

ClipPath::ClipPath(const std::vector<Vec3>& points) {
    for (const Vec3 point : points) Points.push_back(Snap(point));
}

IntPoint ClipPath::Snap(Vec3 point) {
    return {std::int64_t(double(point.x) * PerMetre), std::int64_t(double(point.z) * PerMetre)};
}

std::vector<Vec3> ClipPath::ToVector3List() const {
    std::vector<Vec3> points;
    points.reserve(Points.size());
    for (const IntPoint point : Points) points.emplace_back(double(point.X) / PerMetre, 0, double(point.Y) / PerMetre);
    return points;
}

std::vector<std::vector<Vec3>> ClipPaths::ToVector3Lists() const {
    std::vector<std::vector<Vec3>> lists;
    lists.reserve(Paths.size());
    for (const ClipPath& path : Paths) lists.push_back(path.ToVector3List());
    return lists;
}

// Adds signed areas, so a hole is taken off only if it winds against its outer outline, as in
// Clipper's results. A 10 m square with a 2 m square hole gives 100,000,000 − 4,000,000 square
// millimetres, or 96 square metres.
double ClipPaths::Area() const {
    double total = 0;
    for (const auto& path : ToClipper(*this)) total += ClipperLib::Area(path);
    return std::abs(total) / (PerMetre * PerMetre);
}

void ClipPieces::Add(const ClipPath& outline) {
    ClipPath& piece = pieces.Paths.emplace_back(outline);
    ClipperLib::Path path;
    for (const IntPoint point : piece.Points) path.emplace_back(point.X, point.Y);
    // Wound as the outer outlines of a union are, so that overlaps add up rather than cancel.
    if (!ClipperLib::Orientation(path)) std::ranges::reverse(piece.Points);
}

ClipPaths ClipPieces::CutFrom(const ClipPaths& subject) const {
    if (subject.IsEmpty() || pieces.IsEmpty()) return subject;
    const Box near = BoxOf(subject);
    ClipPaths touching;
    // Pieces are chosen singly, without regard to holes: a hole whose box misses the subject
    // cannot change what is cut from it.
    for (const ClipPath& piece : pieces.Paths)
        if (BoxOf(piece).Overlaps(near)) touching.Paths.push_back(piece);
    // Where two pieces overlap, the winding adds up to 2, which the non-zero rule reads as covered
    // and even-odd would read as open. A hole gives 1 − 1 = 0 and stays open.
    return Combine(subject, touching, ClipperLib::ctDifference, ClipperLib::pftNonZero);
}

// Outlines far from the other operand take no part, which keeps the work small as an area grows.

ClipPaths operator+(const ClipPaths& subject, const ClipPaths& clip) {
    if (clip.IsEmpty()) return subject;
    auto [near, far] = Split(subject, BoxOf(clip));
    ClipPaths result = Combine(near, clip, ClipperLib::ctUnion);
    result.Paths.insert(result.Paths.end(), far.Paths.begin(), far.Paths.end());
    return result;
}

ClipPaths operator-(const ClipPaths& subject, const ClipPaths& clip) {
    if (subject.IsEmpty()) return subject;
    // The subject goes in whole even when no outline of the clip is near, and then still comes
    // back as Clipper rebuilds it.
    return Combine(subject, Split(clip, BoxOf(subject)).first, ClipperLib::ctDifference);
}

} // namespace torvane
