/*
 * Works out where a side of a rectangle lies, adds the device's offsets and moves the object
 * there. Position takes the rectangle from the container's widget or else from the canvas, lets
 * Place find the point, and carries it through world space into the space of the object's parent.
 * It runs at the start, on each frame while the behaviour is enabled, and from ScreenSizeChanged.
 */
#include "menus/widgets/UIAnchorMulti.h"

#include "engine/scene/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "game/Master.h"

#include <cmath>

namespace torvane {

namespace {

/// The point of a side as fractions of the rectangle, from its bottom left.
Vec2 PointOf(UIAnchorMulti::Side side) {
    using Side = UIAnchorMulti::Side;
    switch (side) {
    case Side::BottomLeft: return {0, 0};
    case Side::Left: return {0, 0.5f};
    case Side::TopLeft: return {0, 1};
    case Side::Top: return {0.5f, 1};
    case Side::TopRight: return {1, 1};
    case Side::Right: return {1, 0.5f};
    case Side::BottomRight: return {1, 0};
    case Side::Bottom: return {0.5f, 0};
    case Side::Center: break;
    }
    return {0.5f, 0.5f};
}

} // namespace

void UIAnchorMulti::OnEnable() {
    Canvas::Resized.Subscribe(*this, [this] { ScreenSizeChanged(); });
}

void UIAnchorMulti::OnDisable() {
    Canvas::Resized.Unsubscribe(*this);
}

void UIAnchorMulti::ScreenSizeChanged() {
    // Before OnStart the container may not yet be taken from widgetContainer, and the object would
    // be placed against the screen. Without runOnlyOnce, OnFrame follows the new size by itself.
    if (mStarted && runOnlyOnce) Position();
}

void UIAnchorMulti::OnStart() {
    if (widgetContainer && !container) container = &widgetContainer->Object();
    Position();
    mStarted = true;
}

void UIAnchorMulti::OnFrame(float /*dt*/) {
    Position();
}

Vec2 UIAnchorMulti::Place(const Rect& reference) const {
    const bool tablet = Master::IsTablet();
    const Vec2 relative = tablet ? relativeOffset : wideRelativeOffset;
    const Vec2 pixel = tablet ? pixelOffset : widePixelOffset;
    const Vec2 absolute = tablet ? pixelOffsetAbsolute : widePixelOffsetAbsolute;
    // On a rectangle twice as high as Canvas::Height, a pixel offset of 10 moves the point by 20,
    // an absolute one still by 10.
    const float scale = reference.Size.y / Canvas::Height;
    const Vec2 point = reference.Min + reference.Size * PointOf(side);
    return point + reference.Size * relative + absolute + pixel * scale;
}

bool UIAnchorMulti::Position() {
    // A playing animation may be moving the object. Leaving here also skips the switch-off below,
    // so OnFrame tries again.
    if (const Animation* animation = Object().Get<Animation>(); animation && animation->IsPlaying()) return false;
    // The point is found in the space of a frame: the container's parent, or the canvas.
    const SceneObject* frame = nullptr;
    Vec2 point;
    if (const Widget* widget = container ? container->Get<Widget>() : nullptr) {
        const Rect bounds = widget->LocalRect();
        // Adding the container's position takes the rectangle from its own space to its parent's.
        point = Place({bounds.Min + Vec2(container->LocalPosition()), bounds.Size});
        frame = container->Parent();
    } else {
        const Canvas* canvas = Object().GetInParents<Canvas>();
        if (!canvas) return false;
        const Vec2 size = Canvas::Size();
        // The canvas has its origin in the middle: at 1000 by 600, TopRight without offsets is
        // (500, 300).
        point = Place({-size / 2.0f, size});
        frame = &canvas->Object();
    }
    const Vec3 inFrame{std::nearbyint(point.x), std::nearbyint(point.y), 0};
    const Vec3 world = frame ? frame->TransformPoint(inFrame) : inFrame;
    const SceneObject* parent = Object().Parent();
    Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    // Depth is not anchored, so the object keeps its own.
    local.z = Object().LocalPosition().z;
    if (local != Object().LocalPosition()) Object().SetLocalPosition(local);
    if (runOnlyOnce) SetEnabled(false);
    return true;
}

} // namespace torvane
