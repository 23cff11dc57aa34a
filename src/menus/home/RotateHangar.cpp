/*
 * Turns pointer movement into a request, `TargetDelta`, and sends it to the behaviours of its own
 * object. Unlike `RotateAR1` it keeps no angle: each movement is measured from the previous
 * position, so the receiver has to add the requests up. `ReadMouse` or `ReadTouches` sets the
 * request, and `Glide` then shrinks and sends it, also after the pointer has been let go.
 */
#include "menus/home/RotateHangar.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"

namespace torvane {

// Dividing by width and height separately makes a drag across the whole screen count as 1 on
// either axis, whatever the resolution.
Vec2 RotateHangar::Normalised(Vec2 pixel) {
    return {std::clamp(pixel.x / float(Screen::Width()), -1.0f, 1.0f),
            std::clamp(pixel.y / float(Screen::Height()), -1.0f, 1.0f)};
}

bool RotateHangar::Counts(Vec2 pixel) {
    const auto width = float(Screen::Width()), height = float(Screen::Height());
    const bool inside = pixel.x >= 0 && pixel.x <= width && pixel.y >= 0.2f * height && pixel.y <= height;
    // A press on a slider or a button belongs to it, not to the camera.
    return inside && !Pointer::ObjectAt(pixel);
}

void RotateHangar::Reset() {
    TargetDelta = {};
    dragging = false;
    initialDistance = 0;
    mousedown = fingers.Id1 = fingers.Id2 = -1;
}

void RotateHangar::OnEnable() {
    mousedown = -1;
    dragging = false;
}

void RotateHangar::OnFrame(float dt) {
    if (Master::InputKeyboard) {
        // False means a release or a press that does not count; no request is sent in that frame.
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
    if (mousedown < 0) return fingers.PressMouse(mousedown, Counts(pixel), Normalised(pixel));
    if (Input::Released(MouseButton::Left) || Input::Released(MouseButton::Right)) {
        // `TargetDelta` is left as it is, so the last movement glides on from the next frame.
        mousedown = -1;
        dragging = false;
        return false;
    }
    Vec2 d = fingers.First - Normalised(pixel);
    if (!dragging) {
        // `First` is not moved on before the threshold is passed, so a slow drag still adds up to
        // one.
        if (Length(d) <= StartThreshold) return true;
        BeginDrag();
    }
    d *= Gain;
    // The left button fills x and y, the right one only z, from sideways movement. A step of 0.02
    // of the screen asks for 0.02 * 150 = 3.
    TargetDelta = mousedown == 0 ? Vec3(d.x, d.y, 0) : Vec3(0, 0, d.x);
    fingers.First = Normalised(pixel);
    return true;
}

void RotateHangar::ReadTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Id == Input::MouseTouchId) continue;
        const Vec2 at = Normalised(touch.Position);
        switch (touch.State) {
        case Touch::Phase::Began:
            if (!Counts(touch.Position)) break;
            fingers.Take(touch, at);
            break;
        case Touch::Phase::Moved:
            if (!fingers.Pinching() && touch.Id == fingers.Id1) {
                const Vec2 d = fingers.First - at;
                if (!dragging) {
                    if (Length(d) <= StartThreshold) break;
                    BeginDrag();
                }
                TargetDelta = Vec3(d.x * Gain, d.y * Gain, 0);
                // The next move is measured from here; without this the whole drag would be
                // requested again each time.
                fingers.First = at;
            } else if (fingers.FollowPinch(touch, at)) {
                dragging = true;
            }
            break;
        case Touch::Phase::Ended:
        case Touch::Phase::Canceled:
            if (touch.Id == fingers.Id1) {
                fingers.Id1 = -1;
                dragging = false;
            } else if (touch.Id == fingers.Id2) {
                fingers.Id2 = -1;
                initialDistance = 0;
                fingers.Second = {};
            }
            break;
        default: break;
        }
    }
    if (fingers.Pinching()) {
        const float distance = fingers.Spread();
        if (initialDistance == 0) initialDistance = distance;
        TargetDelta = Vec3(0, 0, (initialDistance - distance) * Gain);
        // The spread is also taken afresh each frame, so fingers held still ask for no more zoom.
        initialDistance = distance;
    }
}

void RotateHangar::Glide(float dt) {
    // The request shrinks by a fraction and would hardly ever reach zero, so below this length the
    // messages stop.
    if (Length(TargetDelta) <= 0.000001f) return;
    // At 60 frames a second the factor is about 0.067, so a request of 9 goes out as 8.4. The
    // clamp keeps a frame longer than a quarter of a second from reversing the direction.
    TargetDelta = Lerp(TargetDelta, Vec3(0), Clamp01(4 * dt));
    Object().Send("CustomRotation", TargetDelta);
}

} // namespace torvane
