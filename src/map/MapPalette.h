#pragma once

#include "engine/core/Image.h"

#include <algorithm>
#include <cmath>

namespace torvane {

/// The colours of the world map, shared by the baked world pictures and the shader "MapHeights", which colours the
/// raw height images of the detail layer in the same way (its constants must follow these). A height image's red is
/// (metres + 1130) / 9809.596 x 255, 29 and below being the sea; green is inland water and blue is city.
namespace MapPalette {

constexpr Color Sea = Color::Hex(0x0A1829);
constexpr Color Lake = Color::Hex(0x12294A);
constexpr Color Low = Color::Hex(0x2A4561);
constexpr Color Middle = Color::Hex(0x52708F);
constexpr Color High = Color::Hex(0x9CB3CC);
constexpr Color City = Color::Hex(0xFFB330);
constexpr Color Ice = Color::Hex(0xC9D6E4);
/// Land starts at this red.
constexpr int LandRed = 30;
/// Red steps above the land, for the ramp from `Low` through `Middle` to `High`.
constexpr float RampReds = 110;
/// How strongly a slope lit from the north-west brightens, per red step of height across a pixel.
constexpr float ReliefPerRed = 0.09f;
constexpr float CityShare = 0.55f;

inline Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

/// The colour of a place from its height image's channels, 0..255, and its height's slope in reds a pixel, east and
/// north.
inline Color Of(float red, float water, float city, float slopeEast, float slopeNorth) {
    if (red < LandRed - 0.5f) return Sea;
    if (water > 127) return Lake;
    const float t = std::sqrt(std::clamp((red - LandRed) / RampReds, 0.0f, 1.0f));
    Color land = t < 0.5f ? Mix(Low, Middle, t * 2) : Mix(Middle, High, t * 2 - 1);
    const float light = std::clamp(1 + ReliefPerRed * (slopeEast - slopeNorth), 0.55f, 1.45f);
    land = {land.r * light, land.g * light, land.b * light, 1};
    if (city > 127) land = Mix(land, City, CityShare);
    return {std::min(land.r, 1.0f), std::min(land.g, 1.0f), std::min(land.b, 1.0f), 1};
}

} // namespace MapPalette

} // namespace torvane
