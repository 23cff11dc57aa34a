/*
 * Looks up the names of a button's keys and keeps a label showing the one for the device in use,
 * checked again each frame.
 */
#include "controls/KeyHint.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace torvane {

namespace {

/// Follows whichever of the two the player touched last.
bool IsUsingPad() {
    // Shared by all hints, so they switch together.
    static bool usingPad = false;
    if (const Key key = Input::AnyPressed(); key != Key::None) usingPad = IsPadButton(key);
    // Moving a stick or trigger can only switch to the pad; going back takes a key that is no pad
    // button.
    for (PadAxis axis : {PadAxis::LeftX, PadAxis::LeftY, PadAxis::LeftTrigger, PadAxis::RightTrigger})
        usingPad |= Input::Axis(axis) != 0;
    return usingPad && Input::HasGamepad();
}

std::string PadLegend(Key key) {
    // Indexed by distance from `PadSouth`, so the order must match that of `Key`.
    constexpr std::string_view Legends[] = {"A",  "B",  "X",  "Y", "Back", "Guide", "Start", "L3",
                                            "R3", "LB", "RB", "▲", "▼",    "◀",     "▶"};
    return IsPadButton(key) ? std::string(Legends[static_cast<int>(key) - static_cast<int>(Key::PadSouth)]) : "";
}

} // namespace

KeyNames KeyNames::Of(std::string_view button) {
    const std::span<const Key> keys = Input::KeysOf(button);
    if (keys.empty()) return {};
    // The first key bound names the keyboard side and the last the pad. If the last is no pad
    // button, `Pad` stays empty and `Refresh` falls back to `Keyboard`.
    return {NameOf(keys.front()), PadLegend(keys.back())};
}

void KeyHint::Refresh() {
    Object().Get<Label>()->Text = IsUsingPad() && !names.Pad.empty() ? names.Pad : names.Keyboard;
}

} // namespace torvane
