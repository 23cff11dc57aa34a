/*
 * Turns mouse and finger input into pans and zooms of the map image, and works out which
 * longitudes and latitudes are in view. Each frame one input step leaves a movement in `deltaPos`,
 * in fractions of the screen, and may change the zoom; the pan step then turns it into map units,
 * moves `Map1` through `SetOffset` and recomputes the bounds. `deltaPos` can outlive the release
 * of a drag, which is what makes the map glide. The other components on the object hear of all
 * this through messages.
 */
#include "map/MapMove.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvane {

namespace {

/// Below this length, in screens a frame, a released drag stops rather than glides.
constexpr float GlideThreshold = 0.01f;
/// Squared steps below this are no step at all.
constexpr float NoStep = 1e-10f;
/// A drag's vertical pan is slowed by this; a glide's is not.
constexpr float DragVerticalFactor = 0.75f;
/// A one-finger press that travels this far, in screens, is no tap.
constexpr float TouchTapTravel = 0.03f;

// Brings an angle into (-180, 180]. `fmod` keeps the sign, so negative angles first gain a turn:
// -190 becomes 170, and 190 becomes -170.
float Wrap360(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360;
    return a > 180 ? a - 360 : a;
}

bool InRect(Vec2 point, Vec2 low, Vec2 high) {
    return point.x >= low.x && point.x < high.x && point.y >= low.y && point.y < high.y;
}

} // namespace

Vec2 MapMove::ScreenSize() {
    return Screen::Size();
}

void MapMove::OnCreate() {
    camera = Object().Get<Camera>();
    SetMapCenterStart(MapCenterStart.y, MapCenterStart.x);
    const Vec2 screen = ScreenSize();
    // Without a fixed height, the limit is the zoom at which the width left by the side panel
    // spans twice `MaxCameraSize`: with 1, a 1600 by 800 screen and an `XOffset` of 0.2 it is
    // 0.625, a view 2.5 wide of which 2 are free.
    maxCameraSize = FixedHeight ? MaxCameraSize : MaxCameraSize * screen.y / ((1 - XOffset) * screen.x);
}

void MapMove::OnEnable() {
    mousedown = -1;
    dragging = false;
    // With a stale time, a long spell disabled would count as one frame and end a leftover glide
    // at once.
    lastTime = Time::Real();
    UpdateBounds();
}

float MapMove::Zoom() const {
    return camera ? camera->OrthographicSize : 1;
}

void MapMove::SetZoom(float zoom) {
    if (camera) camera->OrthographicSize = zoom;
    if (Camera2) Camera2->OrthographicSize = zoom;
}

Vec3 MapMove::MapScale() const {
    return Map1 ? Map1->LocalScale() : Vec3(1);
}

void MapMove::SetMapCenterStart(float latitude, float longitude) {
    MapCenterStart = {longitude, latitude};
    MapImageCenterStart = {CalculatePixelFromLongitude(longitude), CalculatePixelFromLatitude(latitude)};
}

float MapMove::CalculatePixelFromLongitude(float longitude) const {
    return (longitude + 180) / 360 * static_cast<float>(WorldWidthPixels);
}

// The Mercator projection, with the equator at half the image's height: 60° north gives 1.317 x
// 16384 / 2π + 5376, about pixel 8810. The formula breaks down at the poles, so latitudes must
// stay strictly inside ±90.
float MapMove::CalculatePixelFromLatitude(float latitude) const {
    const float phi = latitude * std::numbers::pi_v<float> / 180;
    return static_cast<float>(WorldWidthPixels) * 0.15915494f * std::log((1 + std::sin(phi)) / std::cos(phi)) +
           static_cast<float>(WorldHeightPixels) / 2;
}

float MapMove::CalculateLongitudeFromPixel(float x) const {
    return x / static_cast<float>(WorldWidthPixels) * 360 - 180;
}

float MapMove::CalculateLatitudeFromPixel(float y) const {
    const double radius = WorldWidthPixels / (2 * std::numbers::pi);
    return static_cast<float>(std::asin(std::tanh((y - WorldHeightPixels / 2.0) / radius)) * 180 / std::numbers::pi);
}

float MapMove::ReformAngle(float angle) {
    const float a = std::fmod(angle, 360.0f);
    return a > 180 ? a - 360 : a;
}

void MapMove::UpdateBounds() {
    if (!Map1) return;
    const Vec3 scale = MapScale(), at = Map1->Position();
    const Vec2 start{CalculatePixelFromLongitude(MapCenterStart.x), CalculatePixelFromLatitude(MapCenterStart.y)};
    // The view's centre is the scene's origin, so a map moved to the right shows a place further
    // west: at scale 1, a shift of 0.5 takes 256 pixels off x.
    CurrentImagePosition = {start.x - at.x * static_cast<float>(MapSizePixelsX) / scale.x,
                            start.y - at.y * static_cast<float>(MapSizePixelsY) / scale.y};
    CurrentPosition = {CalculateLongitudeFromPixel(CurrentImagePosition.x),
                       CalculateLatitudeFromPixel(CurrentImagePosition.y)};
    const Vec2 screen = ScreenSize();
    const float z = Zoom();
    const float hx = static_cast<float>(MapSizePixelsX) / scale.x * z * screen.x / screen.y;
    const float hy = static_cast<float>(MapSizePixelsY) / scale.y * z;
    // Wrapping can leave the left longitude greater than the right one; `IsInMap` takes that as a
    // view across the date line.
    CurrentBoundP1 = {Wrap360(CalculateLongitudeFromPixel(CurrentImagePosition.x - hx)),
                      CalculateLatitudeFromPixel(CurrentImagePosition.y - hy)};
    CurrentBoundP2 = {Wrap360(CalculateLongitudeFromPixel(CurrentImagePosition.x + hx)),
                      CalculateLatitudeFromPixel(CurrentImagePosition.y + hy)};
    Tell("Map_Updated");
}

void MapMove::SetOffset(Vec2 offset) {
    if (!Map1) return;
    const Vec3 scale = MapScale();
    const float z = Zoom();
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    if (glm::dot(offset, offset) >= NoStep) {
        offset.y = std::clamp(offset.y, -(2 - z) / 2, (2 - z) / 2);
        Map1->Move({offset.x * scale.x, offset.y * scale.y, 0});
    }
    // The limits are applied even without a step, since a zoom alone changes how far the map may
    // lie from the centre.
    Vec3 at = Map1->Position();
    // A view wider than the map makes `spanX` negative. The `max` then keeps the upper limit from
    // falling below the lower, which `std::clamp` requires; `spanY` takes the absolute value for
    // the same reason.
    const float spanX = (1 - z * aspect) / 2 * scale.x;
    at.x = std::clamp(at.x, -spanX, std::max(-spanX, spanX + XOffset * scale.x * z * aspect));
    const float spanY = std::abs((1 - z) / 2 * scale.y);
    at.y = std::clamp(at.y, -spanY, spanY);
    at.z = 0;
    Map1->SetPosition(at);
    UpdateBounds();
}

bool MapMove::IsInMap(float latitude, float longitude) const {
    if (Polar) return std::abs(MapCenterStart.y - latitude) < 16;
    const Vec2 point{longitude, latitude};
    if (CurrentBoundP2.x > CurrentBoundP1.x) return InRect(point, CurrentBoundP1, CurrentBoundP2);
    // Across the date line the view is two boxes: with bounds 170 and -170, longitude 175 falls in
    // the first and -175 in the second.
    return InRect(point, CurrentBoundP1, {180, CurrentBoundP2.y}) ||
           InRect(point, {-180, CurrentBoundP1.y}, CurrentBoundP2);
}

bool MapMove::IsInMap2(float latitude, float longitude) const {
    const Vec2 half{MapWidth / 2, MapHeight / 2};
    return InRect({longitude, latitude}, MapCenterStart - half, MapCenterStart + half);
}

bool MapMove::checkUi(float x, float y) const {
    return Pointer::ObjectAt({x, y}) != nullptr;
}

void MapMove::Tell(std::string_view message) const {
    Object().Send(message);
}

void MapMove::Tell(std::string_view message, Vec2 position) const {
    Object().Send(message, position);
}

void MapMove::OnFrame(float /*dt*/) {
    // The mouse also counts among the touches while its left button is down; fingers are the others.
    const auto touches = Input::Touches();
    const bool fingers = std::ranges::any_of(touches, [](const Touch& t) { return t.Id != Input::MouseTouchId; });
    if (fingers || !Master::InputKeyboard) TouchStep();
    else MouseStep();
    PanStep();
}

void MapMove::MouseStep() {
    const Vec2 screen = ScreenSize(), pointer = Input::MousePosition();
    const bool inside = InRect(pointer, {0, 0}, screen);
    if (mousedown < 0) {
        // Only a press that starts on the screen and off the interface is followed; from then on
        // the pointer may cross controls until the release.
        if (Input::Pressed(MouseButton::Left) && inside && !checkUi(pointer.x, pointer.y)) {
            lastPos = pointer / screen;
            mousedown = 0;
            Tell("MapTouchDown", pointer);
        } else if (Input::Pressed(MouseButton::Right) && inside && !checkUi(pointer.x, pointer.y)) {
            touchCenter = pointer / screen - 0.5f;
            dragging = true;
            lastPos = pointer / screen;
            mousedown = 1;
        }
        return;
    }
    if (mousedown == 0 && Input::Released(MouseButton::Left)) {
        mousedown = -1;
        // This goes out after a drag too, so its receiver has to tell taps apart.
        Tell("MapTouchUp", pointer);
        if (dragging) {
            dragging = false;
            // A fast release glides on.
            if (glm::length(deltaPos) < GlideThreshold) {
                Tell("Map_EndMove");
                deltaPos = {};
            }
        }
    } else if (mousedown == 1 && Input::Released(MouseButton::Right)) {
        mousedown = -1;
        if (dragging) {
            dragging = false;
            deltaPos = {};
        }
        Tell("Map_EndMove");
    } else if (mousedown == 1) {
        const float z = Zoom();
        const float zoom = std::clamp(z + (lastPos.x - pointer.x / screen.x), MinCameraSize, maxCameraSize);
        // Shifts the map so that the place under the press stays put horizontally: from z 0.6 to
        // 0.5, a press 0.25 right of the centre gives -0.05. It divides by the new zoom because
        // `PanStep` multiplies by it.
        deltaPos = touchCenter * (zoom - z) / zoom;
        ApplyZoom(zoom);
    } else if (mousedown == 0) {
        Tell("MapTouchMove", pointer);
        if (!Frozen) {
            deltaPos = pointer / screen - lastPos;
            if (deltaPos != Vec2()) dragging = true;
        }
    }
    lastPos = pointer / screen;
}

void MapMove::TouchStep() {
    const auto touches = Input::Touches();
    const Vec2 screen = ScreenSize();
    // After a pinch, a finger that stays down does not drag until all have lifted.
    if (touches.size() == 1 && !beganTwoOccur) {
        const Touch& touch = touches[0];
        const Vec2 at = touch.Position / screen;
        switch (touch.State) {
        case Touch::Phase::Began:
            totalDragDifference = 0;
            deltaPos = {};
            lastPos = at;
            if (!checkUi(touch.Position.x, touch.Position.y)) {
                beganOccur = true;
                Tell("MapTouchDown", touch.Position);
            }
            break;
        case Touch::Phase::Moved:
            if (!beganOccur || checkUi(touch.Position.x, touch.Position.y)) break;
            Tell("MapTouchMove", touch.Position);
            if (!Frozen) {
                dragging = true;
                deltaPos = at - lastPos;
                lastPos = at;
                totalDragDifference += glm::length(deltaPos);
            }
            break;
        case Touch::Phase::Ended:
        case Touch::Phase::Canceled:
            if (!beganOccur) break;
            beganOccur = false;
            dragging = false;
            // The travel is the summed path, not the distance from the start: 0.02 out and 0.02
            // back is no tap. `deltaPos` is kept, so a fast drag glides on.
            if (totalDragDifference < TouchTapTravel && !checkUi(touch.Position.x, touch.Position.y))
                Tell("MapTouchUp", touch.Position);
            break;
        case Touch::Phase::Stationary: break;
        }
    } else if (touches.size() >= 2) {
        totalDragDifference = 1; // no tap can follow a pinch
        const Touch &a = touches[0], &b = touches[1];
        const float distance = glm::distance(a.Position / screen, b.Position / screen);
        const bool began = a.State == Touch::Phase::Began || b.State == Touch::Phase::Began;
        const bool moved = a.State == Touch::Phase::Moved || b.State == Touch::Phase::Moved;
        if (began && !checkUi(a.Position.x, a.Position.y) && !checkUi(b.Position.x, b.Position.y)) {
            lastDistance = distance;
            beganTwoOccur = true;
        } else if (a.IsOver() || b.IsOver()) {
            if (beganTwoOccur) {
                Tell("Map_EndMove");
                deltaPos = {};
            }
        } else if (moved && beganTwoOccur) {
            dragging = true;
            deltaPos = (a.Delta + b.Delta) / 2.0f / screen;
            // Fingers that meet, or began on one spot, give no ratio to zoom by.
            if (distance > 0 && lastDistance > 0) {
                const float z = Zoom();
                touchCenter = (a.Position + b.Position) / 2.0f / screen - 0.5f;
                // Spreading the fingers lowers z: going from 0.2 to 0.25 apart takes 0.5 to 0.4.
                const float zoom = std::clamp(z / (distance / lastDistance), MinCameraSize, maxCameraSize);
                deltaPos += touchCenter * (zoom - z) / zoom;
                ApplyZoom(zoom);
            }
            lastDistance = distance;
        }
    }
    if (touches.empty()) {
        totalDragDifference = 0;
        dragging = beganOccur = beganTwoOccur = false;
    }
}

void MapMove::ApplyZoom(float zoom) {
    SetZoom(zoom);
    UpdateBounds();
}

void MapMove::PanStep() {
    const Vec2 screen = ScreenSize();
    const float z = Zoom(), now = Time::Real();
    // Takes screen fractions to map units, so that the map follows the pointer horizontally: at z
    // 0.5, aspect 2 and scale 2, a tenth of the screen is 0.1 units, or 0.2 in the scene, where
    // the view is 2 wide.
    const float across = screen.x / screen.y / MapScale().x * 2 * z;
    Vec2 offset;
    const float step = glm::length(deltaPos);
    if (dragging) {
        // Sent in each frame of a drag, not only the first.
        Tell("Map_StartMove");
        offset = {deltaPos.x * across, deltaPos.y * DragVerticalFactor * z};
    } else if (step > GlideThreshold) {
        // Loses the share of its speed that the frame's time is of a second: about e^-1 a second.
        deltaPos -= deltaPos * Clamp01(now - lastTime);
        offset = {deltaPos.x * across, deltaPos.y * z};
    } else if (step * step >= NoStep) {
        Tell("Map_EndMove");
        deltaPos = {};
    }
    SetOffset(offset);
    lastTime = now;
}

} // namespace torvane
