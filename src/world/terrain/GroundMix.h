#pragma once

#include "world/terrain/GroundTextures.h"

#include <array>

namespace torvane {

/// What decides how one cell of a tile looks.
struct GroundCell {
    float Height = 0; ///< Metres above the sea.
    float Slope = 0;  ///< Degrees.
    float Water = 0;  ///< These three run from 0 to 1.
    float City = 0;
    float Noise = 0;
};

/// How much of each kind of ground a cell shows; the shares add up to 1.
struct GroundMix {
    std::array<float, GroundKinds> Shares{};

    /// Fields lie low and flat, forest above and on slopes, rock higher and steeper still. Water drains off slopes,
    /// and meets the land of its banks along a ragged line.
    static GroundMix Of(const GroundCell& cell);
    static GroundMix Only(GroundKind kind);

    float& operator[](GroundKind kind) { return Shares[int(kind)]; }
    float operator[](GroundKind kind) const { return Shares[int(kind)]; }
};

} // namespace torvane
