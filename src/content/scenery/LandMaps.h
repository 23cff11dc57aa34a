#pragma once

#include "engine/core/Image.h"

namespace torvane {

/// How the land baker's pictures hold a scenario's ground.
namespace LandMaps {

/// The heights that a picture can hold, in metres.
constexpr float Floor = -64, Step = 0.25f, Range = 2048;

/// A height is counted in steps above the floor: the high byte in red, the low one in green.
inline Pixel FromHeight(float metres) {
    const int steps = RoundToInt((Clamp(metres, Floor, Floor + Range) - Floor) / Step);
    return {std::uint8_t(steps >> 8), std::uint8_t(steps), 0};
}

inline float ToHeight(Pixel pixel) {
    return Floor + Step * float(pixel.r << 8 | pixel.g);
}

/// The cover's four channels are the weights of layers 1 to 4; layer 0 takes what they leave.
constexpr int MostLayers = 5;

} // namespace LandMaps

} // namespace torvane
