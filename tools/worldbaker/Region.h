#pragma once

#include "Airport.h"

#include <clipper.hpp>

namespace torvane::baker {

/// A piece of an airport's ground: any number of polygons, to the metre.
class Region {
public:
    Region() = default;
    static Region Inside(const Line& outline);
    /// The ground within `reach` metres of an open line.
    static Region Along(const Line& line, double reach);

    Region& operator+=(const Region& other);
    bool Overlaps(const Region& other) const;
    /// Grown on every side; a negative margin shrinks it.
    Region Grown(double margin) const;
    /// The clockwise outline of the region, which must be in one piece; holes are filled.
    Line Outline() const;

private:
    ClipperLib::Paths Clip(ClipperLib::ClipType operation, const Region& other) const;

    ClipperLib::Paths paths;
};

} // namespace torvane::baker
