#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

class Fingerprint;
class Painter;

/// Points of a rectangle, as fractions of its size from the bottom left.
namespace Pivots {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Pivots

/// A rectangle in its object's xy plane, drawn by the panel above it while it is running. Write its fields at any
/// time: the panel notices. A plain widget draws nothing and only gives a size.
class Widget : public Component {
public:
    Vec2 Size;
    /// The point of the rectangle that lies at the object's origin.
    Vec2 Pivot = Pivots::Center;
    Color Tint;
    int Depth = 0;

    Rect LocalRect() const { return {-Pivot * Size, Size}; }

    /// For the panel: adds everything that the picture depends on, beyond the fields above, and draws the picture.
    virtual void Describe(Fingerprint& /*print*/) const {}
    virtual void Paint(Painter& /*painter*/) {}
};

} // namespace torvane
