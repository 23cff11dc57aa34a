#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace torvane {

/// Curves flattened into runs of points. A closed run ends where it began.
struct Outline {
    std::vector<std::vector<Vec2>> Runs;

    /// From SVG path data with the commands M, L, H, V, C, S, Q, A and Z in either case; empty if it is malformed.
    static std::optional<Outline> Parse(std::string_view path);
    static Outline RoundedRect(const Rect& rect, float radius);
};

} // namespace torvane
