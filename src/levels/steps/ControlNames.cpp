/*
 * Fills the placeholders of a text with highlighted names for the controls. Both tables run
 * through one lambda, in which the entry's type picks the NameOf overload. Bindings, gamepad and
 * input mode are read during the call, so a text made earlier keeps the names it was given.
 */
#include "levels/steps/ControlNames.h"

#include "controls/InputKeys.h"
#include "controls/KeyHint.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"

namespace torvane {

namespace {

struct NamedButton {
    std::string_view Placeholder, Button;
    std::string_view PadAxis = {}; ///< Where the gamepad has an axis for it.
};
constexpr NamedButton NamedButtons[] = {
    {"faster", Buttons::ThrottleUp, "RT"},
    {"slower", Buttons::ThrottleDown, "LT"},
    {"flapsup", Buttons::FlapsUp},
    {"flapsdown", Buttons::FlapsDown},
    {"gear", Buttons::GearDown},
    {"brake", Buttons::Spoilers},
    {"radar", Buttons::Radar},
    {"view", Buttons::View},
    {"rudderleft", Buttons::RudderLeft},
    {"rudderright", Buttons::RudderRight},
};

struct StickMove {
    std::string_view Placeholder, Arrow;
};
constexpr StickMove StickMoves[] = {{"pull", "↓"}, {"push", "↑"}, {"left", "←"}, {"right", "→"}};

std::string Either(std::string_view key, std::string_view pad) {
    return Input::HasGamepad() && !pad.empty() ? fmt::format("{} / {}", key, pad) : std::string(key);
}

std::string NameOf(const NamedButton& button) {
    const KeyNames names = KeyNames::Of(button.Button);
    // An axis label wins over the pad name of the binding: with a gamepad, "faster" gives the
    // bound key followed by " / RT".
    return Either(names.Keyboard, button.PadAxis.empty() ? names.Pad : button.PadAxis);
}

std::string NameOf(const StickMove& move) {
    // Without keyboard input the arrows mean nothing, so "pull" becomes the localised text of
    // "tilt_pull".
    if (!Master::InputKeyboard) return Localization::Get(fmt::format("tilt_{}", move.Placeholder));
    return Either(move.Arrow, fmt::format("LS{}", move.Arrow));
}

} // namespace

std::string NameControls(std::string text) {
    const auto fill = [&](const auto& control) {
        // Doubled braces are literal and the inner pair is the slot, so "gear" searches for
        // "{gear}".
        text = Text::Replace(text, fmt::format("{{{}}}", control.Placeholder),
                             fmt::format("[b][FFB330]{}[-][/b]", NameOf(control)));
    };
    std::ranges::for_each(NamedButtons, fill);
    std::ranges::for_each(StickMoves, fill);
    return text;
}

} // namespace torvane
