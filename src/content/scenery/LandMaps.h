#pragma once

#include "engine/core/Image.h"

namespace torvane {

/// How the land baker's pictures hold a scenario's ground.
namespace LandMaps {

/// The heights that a picture can hold, in metres.
constexpr float Floor = -64, Step = 0.25f, Range = 2048;

/// A height is counted in 16-bit steps above the floor.
inline std::uint16_t StepsOf(float metres) {
    return std::uint16_t(RoundToInt((Clamp(metres, Floor, Floor + Range) - Floor) / Step));
}

inline float ToHeight(std::uint16_t steps) {
    return Floor + Step * float(steps);
}

/// The heights are kept in strips of rows, from the bottom row up: "heights/0.png", "heights/1.png" and so on,
/// each a grey 16-bit PNG. Apart, they can be decoded at the same time.
constexpr int HeightStrips = 8;

/// The cover's four channels are the weights of layers 1 to 4; layer 0 takes what they leave.
constexpr int MostLayers = 5;

} // namespace LandMaps

} // namespace torvane
