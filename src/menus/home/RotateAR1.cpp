/*
 * Orbits a camera round the model from mouse or touch input. The view is kept as a settled target
 * (`TargetPan`, `TargetZoom`) plus the offset of the drag in progress (`TargetPanDelta`,
 * `TargetZoomDelta`). The input readers change only these, letting go folds the offset into the
 * target, and `Place` then eases the current angles towards the clamped sum and positions the
 * camera. With `AutoRotate` on, the object itself turns and input is not read.
 */
#include "menus/home/RotateAR1.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/Master.h"
#include "menus/home/RotateHangar.h"

namespace torvane {

bool RotateAR1::Inside(Vec2 pixel) {
    const auto width = float(Screen::Width()), height = float(Screen::Height());
    return pixel.x >= 0 && pixel.x <= width && pixel.y >= 0.4f * height && pixel.y <= 0.9f * height;
}

void RotateAR1::Reset() {
    // The current angles go to zero while the target does not, which produces the swing: `Place`
    // eases from straight ahead to -0.4 * 180 = -72 degrees round and 0.3 * 40 = 12 degrees of
    // tilt.
    currentX = currentY = 0;
    TargetZoom = TargetZoomDelta = currentZoom = 0;
    TargetPan = {-0.4f, 0.3f};
    TargetPanDelta = {};
    dragging = false;
    initialDistance = 0;
    mousedown = fingers.Id1 = fingers.Id2 = -1;
}

void RotateAR1::OnFrame(float dt) {
    if (AutoRotate) {
        // 45 degrees a second makes a full turn in 8 seconds, whatever the frame rate.
        Object().RotateLocal({0, 45 * dt, 0});
        return;
    }
    if (Master::InputKeyboard) {
        if (!ReadMouse()) return;
    } else {
        ReadTouches();
    }
    Place(dt);
}

// Ends a mouse press. `dragging` tells a drag from a click, so it must still hold its value here;
// the caller clears it and the offsets afterwards, or the offset would count twice.
void RotateAR1::Commit() {
    if (dragging) {
        TargetPan = glm::clamp(TargetPan + TargetPanDelta, Vec2(-1), Vec2(1));
        TargetZoom = std::clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f);
    } else {
        TargetPan = {};
        TargetZoom = 0;
    }
}

bool RotateAR1::ReadMouse() {
    const Vec2 pixel = Input::MousePosition();
    if (mousedown < 0) return fingers.PressMouse(mousedown, Inside(pixel), RotateHangar::Normalised(pixel));
    if (Input::Released(MouseButton::Left) || Input::Released(MouseButton::Right)) {
        Commit();
        TargetPanDelta = {};
        TargetZoomDelta = 0;
        mousedown = -1;
        dragging = false;
        return false;
    }
    // `First` stays at the press point, so this is the whole drag so far and not one frame's step.
    // A drag of 0.2 of the screen gives 0.2 * 5 = 1, the full range from the centre.
    const Vec2 d = fingers.First - RotateHangar::Normalised(pixel);
    if (!dragging && Length(d) > StartThreshold) dragging = true;
    if (!dragging) return true;
    if (mousedown == 1) TargetZoomDelta = d.x * 5;
    else TargetPanDelta = d * 5.0f;
    return true;
}

void RotateAR1::ReadTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Id == Input::MouseTouchId) continue;
        const Vec2 at = RotateHangar::Normalised(touch.Position);
        switch (touch.State) {
        case Touch::Phase::Began:
            if (!Inside(touch.Position)) break;
            fingers.Take(touch, at);
            break;
        case Touch::Phase::Moved:
            if (!fingers.Pinching() && touch.Id == fingers.Id1) {
                const Vec2 d = fingers.First - at;
                if (!dragging && Length(d) > StartThreshold) dragging = true;
                if (dragging) TargetPanDelta = d * 5.0f;
            } else if (fingers.FollowPinch(touch, at)) {
                // Marks the pinch as a drag, so that lifting the first finger does not count as a
                // tap and reset the view.
                dragging = true;
            }
            break;
        case Touch::Phase::Ended:
        case Touch::Phase::Canceled:
            if (touch.Id == fingers.Id1) {
                if (dragging) {
                    TargetPan = glm::clamp(TargetPan + TargetPanDelta, Vec2(-1), Vec2(1));
                } else {
                    TargetPan = {};
                    TargetZoom = 0;
                }
                TargetPanDelta = {};
                dragging = false;
                fingers.Id1 = -1;
            } else if (touch.Id == fingers.Id2) {
                TargetZoom = std::clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f);
                TargetZoomDelta = 0;
                initialDistance = 0;
                fingers.Second = {};
                fingers.Id2 = -1;
            }
            break;
        default: break;
        }
    }
    // Both fingers must be down: a lifted first finger leaves its old position in `First`, which
    // would give a meaningless spread.
    if (fingers.Id1 >= 0 && fingers.Pinching()) {
        const float distance = fingers.Spread();
        // Zero means that no spread has been taken yet, so a pinch starts with no zoom. Closing
        // from 0.3 to 0.2 then gives 0.1 * 5 = 0.5, and a wider field of view.
        if (initialDistance == 0) initialDistance = distance;
        TargetZoomDelta = (initialDistance - distance) * 5;
    }
}

void RotateAR1::Place(float dt) {
    // The sum is clamped as well as the settled target, so a long drag cannot show an angle that
    // would spring back on release.
    const Vec2 pan = glm::clamp(TargetPan + TargetPanDelta, Vec2(-1), Vec2(1));
    currentX = Lerp(currentX, pan.x * 180, 3 * dt);
    currentY = Lerp(currentY, pan.y * 40, 3 * dt);
    currentZoom = Lerp(currentZoom, std::clamp(TargetZoom + TargetZoomDelta, -1.0f, 1.0f), 5 * dt);
    if (!AircraftCamera) return;
    const Vec3 own = Object().Position();
    // The camera is put back to its straight position each frame, because the two turns below are
    // total angles and would otherwise pile up. The tilt comes first, while the camera is still
    // straight ahead.
    AircraftCamera->SetPosition({own.x, own.y, -20});
    AircraftCamera->SetRotation(Quat(1, 0, 0, 0));
    AircraftCamera->RotateAround(own, AxisX, currentY);
    AircraftCamera->RotateAround(own, AxisY, -currentX);
    // Zoom -1..1 maps to a field of view of 30 to 90 degrees, with 60 in the middle.
    if (auto* camera = AircraftCamera->Get<Camera>()) camera->FieldOfView = currentZoom * 30 + 60;
}

} // namespace torvane
