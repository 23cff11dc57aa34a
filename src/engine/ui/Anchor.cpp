/*
 * Places, scales and sizes an object from the canvas size, once on creation and again whenever
 * `Canvas::Resized` is raised.
 */
#include "engine/ui/Anchor.h"

#include "engine/ui/Canvas.h"

namespace torvane {

void Anchor::Apply() {
    const Vec2 canvas = Canvas::Size();
    const bool narrow = canvas.x < NarrowBelow;
    Object().SetLocalPosition(
        {(Point - Pivots::Center) * canvas + (narrow ? NarrowOffset : Offset), Object().LocalPosition().z});
    // At 0 the object's scale is left alone.
    if (NarrowBelow > 0) {
        const float scale = narrow ? NarrowScale : 1;
        Object().SetLocalScale({scale, scale, 1});
    }
    if (auto* widget = Object().Get<Widget>())
        for (int axis : {0, 1})
            if (Stretch[axis] != 0) widget->Size[axis] = canvas[axis] * Stretch[axis] - Inset[axis];
}

void Anchor::OnCreate() {
    Apply();
    Canvas::Resized.Subscribe(*this, [this] { Apply(); });
}

} // namespace torvane
