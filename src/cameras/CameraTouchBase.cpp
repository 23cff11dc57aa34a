/*
 * Reads the mouse or the fingers once a frame and eases the hub's pan and zoom towards a goal.
 * Each goal is a kept part plus the delta of the gesture under way, limited to -1..1. When a
 * gesture ends, the sum becomes the kept part and the delta goes to zero, so the view does not
 * jump. `dragging` tells a drag from a tap at that moment.
 */
#include "cameras/CameraTouchBase.h"

#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"

namespace torvane {

namespace {

// A fraction of the screen: on a width of 1280 pixels, a level drag must pass 64.
constexpr float DragThreshold = 0.05f;
/// A fifth of the screen is the whole range.
constexpr float Gain = 5;

template <class T>
T Limited(T value) {
    return glm::clamp(value, T(-1), T(1));
}

Vec2 ScreenFraction(Vec2 pixel) {
    return Limited(pixel / Screen::Size());
}

} // namespace

void CameraTouchBase::Reset() {
    TargetPan = TargetPanDelta = {};
    TargetZoom = TargetZoomDelta = initialDistance = 0;
    dragging = panned = false;
    mousedown.reset();
    fingerId1.reset();
    fingerId2.reset();
}

bool CameraTouchBase::IsFlying() {
    return Master::GameState == eGameState::PLAYING && !Master::Paused();
}

void CameraTouchBase::OnFrame(float dt) {
    if (!IsFlying() && !Master::Replay) return;
    if (Master::InputKeyboard) ReadMouse();
    else ReadFingers();
    Output(dt);
}

bool CameraTouchBase::CanBeginAt(Vec2 pixel) const {
    return area.Contains(ScreenFraction(pixel)) && !Pointer::ObjectAt(pixel);
}

void CameraTouchBase::ReadMouse() {
    const Vec2 pointer = Input::MousePosition();
    if (!mousedown) {
        for (MouseButton button : {MouseButton::Left, MouseButton::Right})
            if (Input::Pressed(button) && CanBeginAt(pointer)) mousedown = button;
        // Refreshed on each frame until a button takes hold, so the drag is measured from the
        // point of the press.
        firstTouchPosition = ScreenFraction(pointer);
    } else if (!Input::Held(*mousedown)) {
        // Either button may have been dragging, so both the zoom and the pan are folded in; the
        // unused delta is zero.
        KeepZoom();
        EndDrag();
        mousedown.reset();
    } else if (const auto drag = DragTo(ScreenFraction(pointer))) {
        if (mousedown == MouseButton::Left) TargetPanDelta = *drag;
        else TargetZoomDelta = drag->x;
    }
}

void CameraTouchBase::ReadFingers() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.State == Touch::Phase::Began) BeginTouch(touch);
        else if (touch.State == Touch::Phase::Moved) MoveTouch(touch);
        else if (touch.IsOver()) EndTouch(touch);
    }
    if (!fingerId2) return;
    const float spread = Distance(firstTouchPosition, secondTouchPosition);
    // Zero means that no pinch has been measured yet. The first spread becomes the base, so a
    // pinch begins without a change of zoom.
    if (initialDistance == 0) initialDistance = spread;
    // Fingers that part from 0.2 to 0.3 give 5 * -0.1 = -0.5.
    TargetZoomDelta = Gain * (initialDistance - spread);
}

// The first finger takes the first slot and a later one the second. The point is stored before the
// id, because both lines choose the slot by `fingerId1`.
void CameraTouchBase::BeginTouch(const Touch& touch) {
    if (!CanBeginAt(touch.Position)) return;
    (fingerId1 ? secondTouchPosition : firstTouchPosition) = ScreenFraction(touch.Position);
    (fingerId1 ? fingerId2 : fingerId1) = touch.Id;
}

void CameraTouchBase::MoveTouch(const Touch& touch) {
    const Vec2 point = ScreenFraction(touch.Position);
    if (fingerId2) {
        // Without this, lifting the fingers after a pinch would count as a tap and clear the zoom.
        dragging = true;
        if (touch.Id == fingerId1) firstTouchPosition = point;
        if (touch.Id == fingerId2) secondTouchPosition = point;
    } else if (touch.Id == fingerId1) {
        TargetPanDelta = DragTo(point).value_or(Vec2{});
    }
}

void CameraTouchBase::EndTouch(const Touch& touch) {
    if (touch.Id == fingerId1) {
        EndDrag();
        fingerId1.reset();
    }
    if (touch.Id == fingerId2) {
        KeepZoom();
        initialDistance = 0;
        fingerId2.reset();
    }
}

std::optional<Vec2> CameraTouchBase::DragTo(Vec2 point) {
    // Start minus present point, so a drag to the left by 0.1 gives a pan of +0.5. Once past the
    // threshold it stays a drag, even if it returns to its start.
    const Vec2 travel = firstTouchPosition - point;
    if (Length(travel) > DragThreshold) dragging = panned = true;
    return dragging ? std::optional(Gain * travel) : std::nullopt;
}

void CameraTouchBase::EndDrag() {
    if (dragging) {
        // The goal must be taken before the delta is cleared below.
        TargetPan = PanGoal();
    } else {
        TargetPan = {};
        TargetZoom = 0;
        panned = false;
    }
    TargetPanDelta = {};
    dragging = false;
}

void CameraTouchBase::KeepZoom() {
    TargetZoom = ZoomGoal();
    TargetZoomDelta = 0;
}

Vec2 CameraTouchBase::PanGoal() const {
    return Limited(TargetPan + TargetPanDelta);
}

float CameraTouchBase::ZoomGoal() const {
    return Limited(TargetZoom + TargetZoomDelta);
}

void CameraTouchBase::Output(float dt) {
    InputManager& hub = *InputManager::ActiveInputManager;
    const Vec2 pan = Lerp(hub.PanAngle, PanGoal(), Smoothing * dt);
    hub.setPanAngle(pan.x, pan.y);
    hub.setZoom(Lerp(hub.Zoom, ZoomGoal(), Smoothing * dt));
}

} // namespace torvane
