#pragma once

#include "engine/core/Maths.h"

namespace torvane {

/// A rectangle given by its bottom-left corner and its size.
struct Rect {
    Vec2 Min;
    Vec2 Size;

    bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }
    Vec2 Max() const { return Min + Size; }
    Vec2 Center() const { return Min + Size / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.y >= Min.y && p.x < Max().x && p.y < Max().y; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 Min{INFINITY};
    Vec3 Max{-INFINITY};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

} // namespace torvane
