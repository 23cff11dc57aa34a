/*
 * Small builders for controls drawn over the flight: they pair a button's keyboard name with its
 * gamepad one, and make key caps, hidden frames and bar buttons.
 */
#include "content/flight/FlightKit.h"

#include "controls/InputKeys.h"
#include "engine/core/Text.h"
#include "game/Master.h"

namespace torvane::FlightKit {

KeyNames ThrottleUpKeys() {
    return {KeyNames::Of(Buttons::ThrottleUp).Keyboard, "RT"};
}

KeyNames ThrottleDownKeys() {
    return {KeyNames::Of(Buttons::ThrottleDown).Keyboard, "LT"};
}

void Hint(SceneObject& parent, KeyNames keys, Vec2 at) {
    if (!Master::InputKeyboard || keys.Keyboard.empty()) return;
    // A long name shrinks to fit.
    constexpr int MostLetters = 3;
    // The blank string only sets the cap's width, from the longer of the two names, so that either
    // fits: five letters against "RT" give min(max(5, 2), 3) = 3.
    const int letters = std::min(std::max(Text::Length(keys.Keyboard), Text::Length(keys.Pad)), MostLetters);
    Kit::KeyCap(parent, std::string(letters, ' '), at).Object().Add<KeyHint>(std::move(keys));
}

Sprite& Glow(SceneObject& parent, std::string_view name, Vec2 size) {
    SceneObject& glow = parent.AddChild(name);
    glow.SetActive(false);
    return glow.Add<Sprite>("control_glow", size + 12.0f);
}

Button& BarButton(SceneObject& parent, std::string_view name, std::string_view icon, Vec2 at, Kit::Action action,
                  KeyNames keys) {
    Button& button = Kit::Plate(parent, name, at, BarButtonSize, std::move(action));
    button.Focusable = false;
    button.Looks.front().Tints.Normal = Theme::Navy.WithAlpha(0.7f);
    // Read before `keys` is moved into `Hint`; the icon goes up by 15 to leave room for the cap.
    const bool showsKey = Master::InputKeyboard && !keys.Keyboard.empty();
    Kit::Icon(button.Object(), icon, {0, showsKey ? 15 : 0}).Object().Name = "Icon";
    Hint(button.Object(), std::move(keys), {0, -18});
    return button;
}

} // namespace torvane::FlightKit
