/*
 * Wraps Clipper's integer polygons, in whole metres, as regions that can be joined, compared and
 * grown. Points are rounded on the way in, and every result is again a set of paths, until one
 * outer outline is taken out.
 */
#include "Region.h"

#include <stdexcept>

namespace torvane::baker {
namespace {

using namespace ClipperLib;

/// Metres by which a simplified outline may stray.
constexpr double OutlineTolerance = 6;

ClipperLib::Path ToPath(const Line& line) {
    ClipperLib::Path path;
    for (const Point point : line) path.emplace_back(std::llround(point.x), std::llround(point.y));
    return path;
}

} // namespace

// The non-zero rule accepts either winding and resolves an outline that crosses itself.
Region Region::Inside(const Line& outline) {
    Region region;
    SimplifyPolygon(ToPath(outline), region.paths, pftNonZero);
    return region;
}

// The square ends carry the region `reach` metres past both ends of the line.
Region Region::Along(const Line& line, double reach) {
    ClipperOffset offset;
    offset.AddPath(ToPath(line), jtSquare, etOpenSquare);
    Region region;
    offset.Execute(region.paths, reach);
    return region;
}

Region& Region::operator+=(const Region& other) {
    paths = Clip(ctUnion, other);
    return *this;
}

bool Region::Overlaps(const Region& other) const {
    return !Clip(ctIntersection, other).empty();
}

// Shrinking can split a region or leave it empty, and `Outline` throws on both.
Region Region::Grown(double margin) const {
    ClipperOffset offset;
    offset.AddPaths(paths, jtSquare, etClosedPolygon);
    Region region;
    offset.Execute(region.paths, margin);
    return region;
}

// Clipper's `Orientation` is true for outer paths and false for holes, so holes neither count as
// pieces nor reach the result.
Line Region::Outline() const {
    if (std::ranges::count_if(paths, Orientation) != 1) throw std::logic_error("a region is not in one piece");
    ClipperLib::Path outer = *std::ranges::find_if(paths, Orientation);
    CleanPolygon(outer, OutlineTolerance);
    // Clipper winds outer paths counterclockwise, with y upwards.
    ReversePath(outer);
    Line outline;
    for (const IntPoint point : outer) outline.emplace_back(point.X, point.Y);
    return outline;
}

Paths Region::Clip(ClipType operation, const Region& other) const {
    Clipper clipper;
    clipper.AddPaths(paths, ptSubject, true);
    clipper.AddPaths(other.paths, ptClip, true);
    Paths result;
    clipper.Execute(operation, result, pftNonZero, pftNonZero);
    return result;
}

} // namespace torvane::baker
