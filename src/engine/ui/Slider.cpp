/*
 * Keeps a value from 0 to 1 and shows it as the foreground's fill and the thumb's place. Presses,
 * drags, clicks and arrows end in SetValue, which lets ShowValue clamp, snap and draw, then raises
 * the event if the stored value differs. Travel gives both directions of the mapping the same
 * rectangle and space.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Pointer.h"
#include "engine/ui/Sprite.h"

namespace torvane {
namespace {
constexpr float ArrowStep = 0.05f;
}

void Slider::SetValue(float newValue) {
    const float before = value;
    ShowValue(newValue);
    if (value != before) Changed.Raise(value);
}

void Slider::ShowValue(float newValue) {
    value = Clamp01(newValue);
    // With 5 steps, 0.6 becomes 2.4, rounds to 2 and is stored as 0.5.
    if (Steps > 1) value = std::round(value * (Steps - 1)) / (Steps - 1);

    if (Foreground) {
        Foreground->Filling = Vertical ? Sprite::Fill::Upward : Sprite::Fill::Rightward;
        Foreground->FillAmount = value;
    }
    if (Thumb) {
        const auto [travel, frame] = Travel();
        Vec3 point(travel.Min + travel.Size * value, 0);
        // Carries the point up from the track's space to the nearest ancestor that also holds the
        // thumb, since the thumb is placed by its local position.
        for (const SceneObject* at = frame; at && !Thumb->IsWithin(*at); at = at->Parent())
            point = at->LocalPosition() + point * at->LocalScale();
        Vec3 place = Thumb->LocalPosition();
        // Vertical serves as an index, 0 for x and 1 for y; the thumb's other coordinates stay as
        // laid out.
        place[Vertical] = point[Vertical];
        Thumb->SetLocalPosition(place);
    }
}

std::pair<Rect, const SceneObject*> Slider::Travel() const {
    if (Track) return {Track->LocalRect(), &Track->Object()};
    const TouchArea* area = Object().Get<TouchArea>();
    return {area ? area->LocalRect() : Rect(), &Object()};
}

void Slider::FollowPointer() {
    const auto [travel, frame] = Travel();
    SetValue(InverseLerp(travel.Min[Vertical], travel.Max()[Vertical], Pointer::PositionIn(*frame)[Vertical]));
}

void Slider::OnCreate() {
    Control::OnCreate();
    ShowValue(value);
}

void Slider::OnPress(bool isPressed) {
    Control::OnPress(isPressed);
    // A switch waits for the click, or the press would set it and the click throw it back.
    if (isPressed && !IsSwitch()) FollowPointer();
}

void Slider::OnDrag(Vec2 /*delta*/) {
    FollowPointer();
}

void Slider::OnClick() {
    if (!IsSwitch()) return;
    PlayClick();
    SetValue(1 - value);
}

bool Slider::OnArrow(Vec2 direction) {
    if (direction[Vertical] == 0 || IsSwitch()) return false;
    PlayHover();
    SetValue(value + direction[Vertical] * (Steps > 1 ? 1.0f / (Steps - 1) : ArrowStep));
    return true;
}

} // namespace torvane
