/*
 * Colours a control's widgets from a single state, chosen in the order disabled, pressed, hovered
 * or focused, normal. Pointer events only set flags; the blend run on each frame then moves the
 * tints towards their goal, while creation, enabling and disabling apply it at once.
 */
#include "engine/ui/Control.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Pointer.h"

namespace torvane {
namespace {
constexpr float BlendRate = 18; ///< Per second.
}

void Control::ShowState() {
    BlendColors(1);
}

void Control::BlendColors(float weight) {
    const bool marked = Focus::IsShown() && Focus::Selected() == &Object();
    if (FocusMark) FocusMark->SetActive(marked);

    for (const auto& [target, tints] : Looks) {
        if (!target) continue;
        const Color goal = !Enabled()          ? tints.Disabled
                           : pressed           ? tints.Pressed
                           : hovered || marked ? tints.Hover
                                               : tints.Normal;
        // A blend by a fraction leaves part of the gap each time, so a tint this close takes the
        // goal itself and settles.
        const bool arrived = glm::distance(target->Tint.Rgba(), goal.Rgba()) < 0.01f;
        target->Tint = arrived || weight >= 1 ? goal : Lerp(target->Tint, goal, weight);
    }
}

void Control::OnCreate() {
    ShowState();
}

void Control::OnEnable() {
    ShowState();
}

void Control::OnDisable() {
    pressed = hovered = false;
    ShowState();
    if (FocusMark) FocusMark->SetActive(false);
}

void Control::OnFrame(float /*dt*/) {
    // A press shows at once. Otherwise a frame of 1/60 s closes 0.3 of the gap, and one of 1/18 s
    // or longer closes all of it.
    BlendColors(pressed ? 1 : BlendRate * Time::RealDelta());
}

void Control::OnPress(bool isPressed) {
    pressed = isPressed;
}

void Control::OnDragEnd() {
    if (Pointer::ObjectAt(Pointer::Position()) == &Object()) OnClick();
}

void Control::OnHover(bool over) {
    hovered = over;
    if (over) PlayHover();
}

void Control::PlayHover() const {
    if (!HoverSound.empty()) Audio::PlayOnce(HoverSound);
}

void Control::PlayClick() const {
    if (!ClickSound.empty()) Audio::PlayOnce(ClickSound);
}

} // namespace torvane
