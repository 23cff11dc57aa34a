#include "menus/home/RotateHangar.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"

namespace torvane {

Vec2 RotateHangar::Normalised(Vec2 pixel) {
    return {std::clamp(pixel.x / float(Screen::Width()), -1.0f, 1.0f),
            std::clamp(pixel.y / float(Screen::Height()), -1.0f, 1.0f)};
}

bool RotateHangar::Counts(Vec2 pixel) {
    const float width = float(Screen::Width()), height = float(Screen::Height());
    const bool inside = pixel.x >= 0 && pixel.x <= width && pixel.y >= 0.2f * height && pixel.y <= height;
    // A press on a slider or a button belongs to it, not to the camera.
    return inside && !Pointer::ObjectAt(pixel);
}

void RotateHangar::Reset() {
    TargetDelta = {};
    dragging = false;
    initialDistance = 0;
    mousedown = fingerId1 = fingerId2 = -1;
}

void RotateHangar::OnEnable() {
    mousedown = -1;
    dragging = false;
}

void RotateHangar::OnFrame(float dt) {
    if (Master::InputKeyboard) {
        if (!ReadMouse()) return;
    } else {
        ReadTouches();
    }
    Glide(dt);
}

void RotateHangar::BeginDrag() {
    dragging = true;
    Object().Send("StartCustomRotation");
}

bool RotateHangar::ReadMouse() {
    const Vec2 pixel = Input::MousePosition();
    if (mousedown < 0) {
        const bool left = Input::Pressed(MouseButton::Left), right = Input::Pressed(MouseButton::Right);
        if (!left && !right) return true;
        if (!Counts(pixel)) return false;
        mousedown = left ? 0 : 1;
        firstTouchPosition = Normalised(pixel);
        return true;
    }
    if (Input::Released(MouseButton::Left) || Input::Released(MouseButton::Right)) {
        mousedown = -1;
        dragging = false;
        return false;
    }
    Vec2 d = firstTouchPosition - Normalised(pixel);
    if (!dragging) {
        if (Length(d) <= StartThreshold) return true;
        BeginDrag();
    }
    d *= Gain;
    TargetDelta = mousedown == 0 ? Vec3(d.x, d.y, 0) : Vec3(0, 0, d.x);
    firstTouchPosition = Normalised(pixel);
    return true;
}

void RotateHangar::ReadTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Id == Input::MouseTouchId) continue;
        const Vec2 at = Normalised(touch.Position);
        switch (touch.State) {
        case Touch::Phase::Began:
            if (!Counts(touch.Position)) break;
            if (fingerId1 < 0) {
                fingerId1 = touch.Id;
                firstTouchPosition = at;
            } else if (fingerId2 < 0) {
                fingerId2 = touch.Id;
                secondTouchPosition = at;
            }
            break;
        case Touch::Phase::Moved:
            if (fingerId2 < 0 && touch.Id == fingerId1) {
                const Vec2 d = firstTouchPosition - at;
                if (!dragging) {
                    if (Length(d) <= StartThreshold) break;
                    BeginDrag();
                }
                TargetDelta = Vec3(d.x * Gain, d.y * Gain, 0);
                firstTouchPosition = at;
            } else if (fingerId2 >= 0 && (touch.Id == fingerId1 || touch.Id == fingerId2)) {
                dragging = true;
                (touch.Id == fingerId1 ? firstTouchPosition : secondTouchPosition) = at;
            }
            break;
        case Touch::Phase::Ended:
        case Touch::Phase::Canceled:
            if (touch.Id == fingerId1) {
                fingerId1 = -1;
                dragging = false;
            } else if (touch.Id == fingerId2) {
                fingerId2 = -1;
                initialDistance = 0;
                secondTouchPosition = {};
            }
            break;
        default: break;
        }
    }
    if (fingerId2 >= 0) {
        const float distance = Length(firstTouchPosition - secondTouchPosition);
        if (initialDistance == 0) initialDistance = distance;
        TargetDelta = Vec3(0, 0, (initialDistance - distance) * Gain);
        initialDistance = distance;
    }
}

void RotateHangar::Glide(float dt) {
    if (Length(TargetDelta) <= 0.000001f) return;
    TargetDelta = Lerp(TargetDelta, Vec3(0), Clamp01(4 * dt));
    Object().Send("CustomRotation", TargetDelta);
}

} // namespace torvane
