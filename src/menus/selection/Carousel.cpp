/*
 * Turns drags, taps, wheel notches and page steps into a page number, and eases the strip, the
 * camera and the side list towards that page. Each frame OnFrame first reads the mouse or the
 * touches, which set deltaX while a drag lasts, then places everything from page and deltaX. On
 * release Settle turns the offset into one step at most and clears it, so that the easing takes
 * over. A derived class supplies SelectionPage, and its OnPageChanged runs after each step.
 */
#include "menus/selection/Carousel.h"

#include "engine/core/Maths.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Pointer.h"
#include "game/Master.h"

namespace torvane {

namespace {

constexpr float SettleDistance = 0.2f;

Vec2 Scaled(Vec2 pixel) {
    return {pixel.x / float(Screen::Width()), pixel.y / (float(Screen::Height()) / 2)};
}

} // namespace

void Carousel::OnCreate() {
    if (PanelCamera) cameraStart = PanelCamera->LocalPosition();
}

void Carousel::OnEnable() {
    SetDraggingOff();
    OnEnabled();
}

// The strip jumps to its place, and the camera is left to ease. Without a selection the old page
// stays, and its texts are still written.
void Carousel::OnEnabled() {
    if (const int found = SelectionPage(); found >= 0) {
        page = found;
        if (Strip) Strip->SetLocalPosition({-float(page) * pagesize, 0, 0});
        // One page to the left of its target, so that it slides in.
        PlaceCamera(1);
    }
    OnPageChanged();
}

void Carousel::PlaceCamera(float pagesFromTarget) {
    if (PanelCamera)
        PanelCamera->SetLocalPosition(cameraStart - Vec3(CameraStep * (float(page) + pagesFromTarget), 0, 0));
}

void Carousel::SetDraggingOff() {
    fingerId = -1;
    dragging = Slided = false;
}

// With 4 pages of 100 units, a step on from the last page moves the strip from -300 to 100. Page 0
// then has the target 0, so the strip still eases leftwards by one page.
void Carousel::Shift(int direction) const {
    if (Strip) Strip->SetLocalPosition(Strip->LocalPosition() + Vec3(float(direction) * pagesize * float(pages), 0, 0));
    if (PanelCamera)
        PanelCamera->SetLocalPosition(PanelCamera->LocalPosition() +
                                      Vec3(float(direction) * CameraStep * float(pages), 0, 0));
}

void Carousel::NextPage() {
    if (pages <= 0) return;
    if (page < pages - 1) {
        ++page;
    } else {
        Shift(1);
        page = 0;
    }
    OnPageChanged();
}

void Carousel::PrevPage() {
    if (pages <= 0) return;
    if (page > 0) {
        --page;
    } else {
        Shift(-1);
        page = pages - 1;
    }
    OnPageChanged();
}

void Carousel::SetPage(float OffsetX, float /*OffsetY*/) {
    if (!Strip || pagesize <= 0 || pages <= 0) return;
    // The strip stands at a negative x, so the sign is dropped: -250 with pages of 100 units gives
    // page 2. The cap keeps a point past the end on the last page.
    const int under = std::min(FloorToInt(std::abs(Strip->Position().x + OffsetX) / pagesize), pages - 1);
    if (under == page) return;
    page = under;
    OnPageChanged();
}

// With 12 pages the list moves between 200 and 350; with 9 or fewer it stays at 200. The inner max
// keeps the upper bound from falling below the lower one, as std::clamp requires.
void Carousel::setPanelPosition(float y) const {
    if (test)
        test->SetLocalPosition(
            {0, std::clamp(y, SideListTop, SideListTop + SideListPitch * float(std::max(0, pages - SideListRows))), 0});
}

void Carousel::JumpToSelection() {
    SetDraggingOff();
    if (const int found = SelectionPage(); found >= 0) {
        page = found;
        deltaX = 0;
        OnPageChanged();
    }
}

bool Carousel::InBand(Vec2 pixel) {
    const auto height = float(Screen::Height());
    return pixel.y >= BandBottom * height && pixel.y < BandTop * height && pixel.x >= 0 &&
           pixel.x < float(Screen::Width());
}

bool Carousel::OnControl(Vec2 pixel) {
    for (SceneObject* object = Pointer::ObjectAt(pixel); object; object = object->Parent())
        if (object->Get<Control>()) return true;
    return false;
}

// The longer axis of the drag counts, and a drag upwards acts like one to the left. Touch, with
// its dead zone of 0.05, holds the strip still until the finger has passed it; the mouse moves the
// strip at once, and its 0.01 only tells a drag from a tap.
void Carousel::Follow(Vec2 pixel, float deadZone) {
    const Vec2 d = Scaled(pixel) - firstX;
    deltaX = std::abs(d.x) > std::abs(d.y) ? d.x : -d.y;
    if (std::abs(deltaX) > deadZone) Slided = true;
    else if (deadZone >= 0.05f && !Slided) deltaX = 0;
}

void Carousel::Release() {
    if (!Slided && firstX.x >= 0.4f && firstX.x < 0.9f && firstX.y >= 1 && firstX.y < 3) OnTap();
    Settle();
}

void Carousel::Settle() {
    if (deltaX > SettleDistance) {
        PrevPage();
    } else if (deltaX < -SettleDistance) {
        NextPage();
    }
    deltaX = 0;
}

// Less than half a notch is rounded away. The page checks prevent the wrap that NextPage and
// PrevPage would make.
void Carousel::Wheel(float notches) {
    for (int notch = 0; notch < RoundToInt(std::abs(notches)); ++notch) {
        if (notches > 0 && page > 0) PrevPage();
        else if (notches < 0 && page < pages - 1) NextPage();
    }
}

bool Carousel::OverSideList(Vec2 pixel) const {
    for (const SceneObject* object = Pointer::ObjectAt(pixel); object; object = object->Parent())
        if (object == test.Get()) return true;
    return false;
}

void Carousel::HandleMouse() {
    if (Input::MouseWheel() != 0 && test && OverSideList(Input::MousePosition())) Wheel(Input::MouseWheel());
    if (dragging) {
        if (Input::Released(MouseButton::Left)) {
            // Release reads Slided to tell a tap from a drag, so the flags are cleared after it.
            Release();
            Slided = dragging = false;
            return;
        }
        Follow(Input::MousePosition(), 0.01f);
    } else if (Input::Pressed(MouseButton::Left)) {
        const Vec2 at = Input::MousePosition();
        if (!InBand(at) || OnControl(at)) return;
        firstX = Scaled(at);
        dragging = true;
        deltaX = 0;
    }
}

void Carousel::HandleTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Id == Input::MouseTouchId) continue;
        if (touch.State == Touch::Phase::Began) {
            if (!InBand(touch.Position)) return;
            if (dragging || OnControl(touch.Position)) continue;
            fingerId = touch.Id;
            firstX = Scaled(touch.Position);
            dragging = true;
        } else if (dragging && touch.Id == fingerId) {
            if (touch.IsOver()) {
                Release();
                SetDraggingOff();
            } else {
                Follow(touch.Position, 0.05f);
            }
        }
    }
}

void Carousel::OnFrame(float dt) {
    if (Master::InputKeyboard) HandleMouse();
    else HandleTouches();

    const float target = -float(page) * pagesize;
    const float now = Time::Real();
    // The cap at 1 makes a long gap between frames land on the target instead of passing it.
    const float factor = std::min((now - lastTime) * 10, 1.0f);
    if (deltaX != 0) {
        if (Strip) Strip->SetLocalPosition({target + deltaX * pagesize, 0, 0});
        if (PanelCamera) PanelCamera->SetLocalPosition(cameraStart - Vec3(CameraStep * (float(page) - deltaX), 0, 0));
        setPanelPosition((target + deltaX * pagesize) / std::max(pagesize, 1e-3f) * -SideListPitch);
    } else {
        float x = target;
        if (Strip) {
            x = Lerp(Strip->LocalPosition().x, target, factor);
            Strip->SetLocalPosition({x, 0, 0});
        }
        if (PanelCamera) {
            Vec3 at = PanelCamera->LocalPosition();
            at.x = Lerp(at.x, cameraStart.x - CameraStep * float(page), std::min(dt * 10, 1.0f));
            PanelCamera->SetLocalPosition(at);
        }
        // The list moves 50 units for each page, so page 6 asks for 300, which puts its row at the
        // height that row 4 has when the list is at its top.
        setPanelPosition(-SideListPitch * Lerp(x, target, factor) / std::max(pagesize, 1e-3f));
    }
    lastTime = now;
}

} // namespace torvane
