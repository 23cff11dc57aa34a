#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// Keeps its object at a point of the canvas's edge as the window changes. Its parent's origin is the canvas's centre.
class Anchor : public Component {
public:
    explicit Anchor(Vec2 point, Vec2 offset = {}) : Point(point), Offset(offset) {}

    /// One of the `Pivots`, or any fractions of the canvas.
    Vec2 Point;
    Vec2 Offset;
    /// For each side that is not 0, the object's widget is sized to that fraction of the canvas, less `Inset`.
    Vec2 Stretch;
    Vec2 Inset;
    /// On a canvas narrower than this, in interface units, the object stands at `NarrowOffset` from `Point` instead,
    /// scaled by `NarrowScale`: where the screen has no room beside its neighbours, it finds some above or below.
    float NarrowBelow = 0;
    Vec2 NarrowOffset;
    float NarrowScale = 1;

    void Apply();

    void OnCreate() override;
};

} // namespace torvane
