#include "engine/ui/Anchor.h"

#include "engine/ui/Canvas.h"

namespace torvane {

void Anchor::Apply() {
    const Vec2 canvas = Canvas::Size();
    Object().SetLocalPosition({(Point - Pivots::Center) * canvas + Offset, Object().LocalPosition().z});
    if (auto* widget = Object().Get<Widget>())
        for (int axis : {0, 1})
            if (Stretch[axis] != 0) widget->Size[axis] = canvas[axis] * Stretch[axis] - Inset[axis];
}

void Anchor::OnCreate() {
    Apply();
    Canvas::Resized.Subscribe(*this, [this] { Apply(); });
}

} // namespace torvane
