#pragma once

#include "engine/core/Data.h"

namespace torvane {

/// Colours that are the same on every type.
namespace Swatches {

constexpr Color White = Color::Hex(0xe9eae6);
constexpr Color Dark = Color::Hex(0x25282c);
constexpr Color Cavity = Color::Hex(0x0b0c0e);
constexpr Color Metal = Color::Hex(0x77736f);
constexpr Color Chrome = Color::Hex(0xc4c9ce);
constexpr Color Rubber = Color::Hex(0x1c1d1f);

} // namespace Swatches

/// A type's shape file (see docs/aircraft-shapes.md). It measures lengthwise in stations, metres aft of the nose, and
/// describes the right half of whatever comes in pairs.
class Shape {
public:
    explicit Shape(std::string_view id);

    Data operator[](std::string_view key) const { return file[key]; }

    /// From a station to z, and back.
    float Lengthwise(float stationOrZ) const { return origin - stationOrZ; }
    Vec3 Point(float x, float y, float station) const { return {x, y, Lengthwise(station)}; }
    /// Of [x, y, station].
    Vec3 Point(const Data& value) const;
    /// By one of the file's own names, by "white", "dark" or "metal", or as "RRGGBB".
    Color Colour(const Data& value) const;
    Color Colour(std::string_view name) const { return file["colours"][name].As<Color>(); }
    /// The metres that the panel texture covers, more on a large aircraft.
    float PanelRepeat() const { return 3 + origin * 0.35f; }

private:
    Data file;
    float origin;
};

} // namespace torvane
