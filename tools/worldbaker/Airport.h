#pragma once

#include "Grid.h"

#include <string>

namespace torvane::baker {

// Points on an airport are metres east (x) and north (y) of its reference point; headings are true degrees.
using Line = std::vector<Point>;

struct Runway {
    Point Centre{};
    double Heading = 0; ///< From the low end towards the high end.
    double Length = 0;
    double Width = 0;
    std::string LowIdent;
    std::string HighIdent;

    Point Forward() const { return {std::sin(glm::radians(Heading)), std::cos(glm::radians(Heading))}; }
    Point Right() const { return {Forward().y, -Forward().x}; }
    /// The point so many metres ahead of the centre and to the right of the centre line.
    Point At(double ahead, double right) const { return Centre + Forward() * ahead + Right() * right; }
};

struct Building {
    std::string Code;
    Point Position{};
    double Heading = 0;
};

/// What the sources do not say about an airport, and the baker lays out.
struct Layout {
    double TaxiwayWidth = 0;
    std::vector<Line> Taxiways;
    std::vector<Line> Aprons;
    std::vector<Building> Buildings;
    Line Base; ///< Clockwise outline of the safe ground, around everything else.
};

struct Airport {
    std::string Ident;
    std::string Name;
    std::string Continent;
    std::string Country;
    std::string City;
    Place Reference;
    double Elevation = 0; ///< Metres above the sea, as published; zero when unknown.
    bool IsLarge = false;
    std::vector<Runway> Runways; ///< Longest first.

    baker::Layout Layout;
    uint8_t Level = 0; ///< Of the levelled ground under it.
};

} // namespace torvane::baker
