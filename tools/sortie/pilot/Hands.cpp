/*
 * Turns wanted control positions into gamepad axes and key presses, sent through InputFeed so that
 * the game's own input handling moves the aircraft. Relax has to open each frame: it centres the
 * axes and stores the frame length that Throttle divides by, and later calls overwrite the axes
 * they need. Switches such as gear and flaps compare the aircraft's state with the wanted one and
 * tap a key through Press, which spaces out repeats, so they can be called in every frame.
 */
#include "sortie/pilot/Hands.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "controls/bindings/SliderBindings.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Slider.h"
#include "levels/Level.h"
#include "navigation/KW_NavigationManager.h"

namespace torvane {

namespace {

const Aircraft& Plane() {
    return *Level::ActiveLevel->ActiveAircraft;
}

/// Moves an axis so far that the game reads `amount` once the dead zone is taken out.
void Push(PadAxis axis, float amount) {
    // Zero is sent as it is, since the interpolation would put it at the edge of the dead zone.
    InputFeed::SetPadAxis(axis, amount == 0 ? 0 : Sign(amount) * Lerp(Input::PadDeadZone, 1, std::abs(amount)));
}

void SetButton(std::string_view button, bool down) {
    if (const auto keys = Input::KeysOf(button); !keys.empty()) InputFeed::SetKey(keys.front(), down);
}

} // namespace

void Hands::Relax(float seconds) {
    dt = seconds;
    InputFeed::SetGamepadConnected(true);
    for (PadAxis axis : {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::LeftTrigger, PadAxis::RightTrigger})
        Push(axis, 0);
    // The key is let go only if Brake held it since the last call; Brake must be called again in
    // each frame to keep it down.
    if (!std::exchange(braking, false)) SetButton(Buttons::Spoilers, false);
}

void Hands::Stick(float roll, float pitch) {
    Push(PadAxis::LeftX, roll);
    Push(PadAxis::LeftY, pitch);
}

void Hands::Rudder(float amount) {
    // Never quite centred, since a stick that is let go leaves the rudder to creep back by itself.
    Push(PadAxis::RightX, Sign(amount) * std::max(std::abs(amount), 0.001f));
}

void Hands::Throttle(float setting) {
    SceneObject* panel = Level::ActiveLevel->Controls;
    // The lever is looked up on first use, and again when it is gone or inactive.
    if (!lever || !lever->Object().IsActive()) {
        const auto* binding = panel ? panel->GetInChildren<GUI_ThrottleSlider>() : nullptr;
        lever = binding ? binding->Object().GetInChildren<Slider>() : nullptr;
    }
    if (!lever) return;
    // On these types the square root undoes a power that grows with the square of the lever: a
    // setting of 0.25 needs the lever at 0.5.
    const float wanted = Plane().ExponentialThrottle ? std::sqrt(Clamp01(setting)) : Clamp01(setting);
    // A trigger pulled all the way moves the lever through its whole travel in a second.
    const float pull = (wanted - lever->Value()) / (dt * std::max(Time::Scale(), 1.0f));
    Push(PadAxis::RightTrigger, std::max(pull, 0.0f));
    Push(PadAxis::LeftTrigger, std::max(-pull, 0.0f));
}

void Hands::Brake() {
    braking = true;
    SetButton(Buttons::Spoilers, true);
}

void Hands::Gear(bool down) {
    // Gear that is still moving matches neither end, so it is not reversed halfway.
    const bool opposite = Plane().LandingGearState == (down ? eGearState::UP : eGearState::DOWN);
    if (opposite && Plane().Stato == eAereoState::INVOLO) Press(Buttons::GearDown);
}

void Hands::Flaps(bool out) {
    if (!StateManager::ActiveStateManager->ControlModeFull) return;
    if (Plane().Flaps != (out ? InputManager::LandingFlaps : 0)) Press(out ? Buttons::FlapsDown : Buttons::FlapsUp);
}

void Hands::Launch() {
    Press(Buttons::Spoilers);
}

void Hands::Vertical(bool on) {
    if (Plane().Vertical != on) Press(Buttons::Wings);
}

void Hands::Wings(bool swept) {
    if (Plane().goWingDx && Plane().WingsState == (swept ? eGearState::UP : eGearState::DOWN)) Press(Buttons::Wings);
}

void Hands::SelectTarget(std::string_view ident) {
    if (KW_NavigationManager::instance->CurrentIdent() != ident) Press(Buttons::Radar);
}

void Hands::Press(std::string_view button) {
    constexpr float Pause = 0.5f;
    const auto keys = Input::KeysOf(button);
    if (keys.empty()) return;
    const auto [last, first] = lastPress.try_emplace(keys.front(), Time::Real());
    // A key tapped less than half a second ago, in real time, is left alone: the aircraft may not
    // show the change yet, and a second tap could undo it.
    if (!first && Time::Real() - last->second < Pause) return;
    last->second = Time::Real();
    InputFeed::Tap(keys.front());
}

} // namespace torvane
