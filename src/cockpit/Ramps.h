#pragma once

#include "engine/core/Color.h"

#include <utility>
#include <vector>

namespace torvane {

/// A mapping drawn through points in rising order, straight between them and level beyond the ends.
struct Curve {
    std::vector<Vec2> Keys{{0, 0}, {1, 1}};

    float Evaluate(float x) const;
};

/// Colours along 0..1, blended between the stops.
struct Gradient {
    std::vector<std::pair<float, Color>> Stops{{0, Color{}}, {1, Color{}}};

    Color Evaluate(float t) const;
};

} // namespace torvane
