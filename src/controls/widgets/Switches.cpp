/*
 * Turns taps and drags on the switches into a flip or a refusal. Each special kind overrides
 * `OnSwitchClick` to test the state of the flight, and calls `Flip` only when the move is allowed.
 * The gear switch also runs a timed warning: a refusal starts it, and the frame step counts it
 * down and hides it. The active input and state managers must exist before these kinds are tapped.
 */
#include "controls/widgets/Switches.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "game/maths/Units.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr std::string_view GearVerb = "gear";
constexpr float SpeedWarningTime = 2;

bool IsAtRest(eGearState state) {
    // Any other state counts as still moving.
    return state == eGearState::UP || state == eGearState::DOWN;
}

bool AllowsVerticalSwitch(eAereoState state) {
    using enum eAereoState;
    constexpr std::array Allowed{INVOLO, ATERRA, INPONTE, ATTERRATOBASE, ATTERRATOHANGAR, APPONTATO};
    return std::ranges::find(Allowed, state) != Allowed.end();
}

} // namespace

void SingleControlManager_Switch::OnCreate() {
    SetChecked(startChecked);
    SingleControlManager::OnCreate();
}

void SingleControlManager_Switch::SetChecked(bool value) {
    checked = value;
    Show(Part("Background"), !value);
    Show(Part("Checkmark"), value);
}

void SingleControlManager_Switch::Flip() {
    // Set before the message goes out, so that a receiver asking `Checked` gets the new state.
    SetChecked(!checked);
    Object().Send(SwitchMessage);
}

void SingleControlManager_Switch::Refuse() const {
    if (auto* sound = Object().Get<AudioSource>()) sound->Play();
}

// Colours the hidden face too, so that a flip in mid-pulse does not bring up an old colour.
void SingleControlManager_Switch::TintLever(Color color) const {
    Tint(Part("Background"), color);
    Tint(Part("Checkmark"), color);
}

void SingleControlManager_SwitchGear::OnCreate() {
    gearEvidenceWidget = Part("gearEvidence");
    speedEvidenceWidget = Part("speedEvidence");
    SingleControlManager_Switch::OnCreate();
}

void SingleControlManager_SwitchGear::OnSwitchClick() {
    const InputManager& hub = *InputManager::ActiveInputManager;
    const StateManager& flight = *StateManager::ActiveStateManager;
    const Level* level = Level::ActiveLevel;
    const bool canMove = hub.StatoAereo == eAereoState::INVOLO && IsAtRest(hub.StatoLandingGear);
    // The limit holds only for switching on: a switch that is on may go off at any speed.
    const bool slowEnough = flight.Speed < MaxLoweringSpeed || Checked() || (level && level->IsTutorial);

    // The order picks the message: a lock is reported before speed or movement.
    if (ControlsDisabled()) {
        Warn("control_gear_later");
    } else if (canMove && ((level && !flight.ControlModeFull) || slowEnough)) {
        // Returns past the refusal below. Inside a level, the speed does not matter unless
        // `ControlModeFull` is set.
        return Flip();
    } else if (canMove) {
        WarnTooFast();
    } else {
        Warn(IsAtRest(hub.StatoLandingGear) ? "control_gear_refused" : "control_gear_moving");
    }
    Refuse();
}

Label* SingleControlManager_SwitchGear::ShowWarning() {
    // Each refusal restarts the full time.
    timeleft = SpeedWarningTime;
    Show(speedEvidenceWidget, true);
    return speedEvidenceWidget ? speedEvidenceWidget->Object().GetInChildren<Label>() : nullptr;
}

void SingleControlManager_SwitchGear::Warn(std::string_view why) {
    if (Label* label = ShowWarning()) label->SetKey(why);
}

void SingleControlManager_SwitchGear::WarnTooFast() {
    Label* label = ShowWarning();
    if (!label) return;
    // The limit of 180 m/s is about 349.9 knots and is cut to 349, while a refused 180 m/s rounds
    // to 350.
    const float speed = StateManager::ActiveStateManager->Speed;
    label->SetKey("");
    // Rounded so that a refused speed never reads as the limit.
    label->Text = Text::Fill(Localization::Get("control_gear_too_fast"), std::lround(speed / Units::Knot),
                             static_cast<int>(MaxLoweringSpeed / Units::Knot));
}

void SingleControlManager_SwitchGear::OnFrame(float dt) {
    SingleControlManager_Switch::OnFrame(dt);
    // Tested before subtracting, so the warning goes in the frame after the time has dropped below
    // zero.
    if (timeleft < 0) Show(speedEvidenceWidget, false);
    else timeleft -= dt;
}

void SingleControlManager_SwitchGear::showEvidenceVerb(std::string_view verb) {
    Show(gearEvidenceWidget, verb == GearVerb);
}

void SingleControlManager_SwitchGear::setEvidence(float evidence, std::string_view verb) {
    Tint(gearEvidenceWidget, Pulse(evidence));
    // For its own verb the lever keeps its plain colour and only the gear highlight pulses; for
    // others the lever itself does.
    TintLever(verb == GearVerb ? Color{} : Pulse(evidence));
}

void SingleControlManager_SwitchGear::hideEvidenceVerb(std::string_view /*verb*/) {
    Show(gearEvidenceWidget, false);
}

void SingleControlManager_SwitchVertical::OnCreate() {
    // Must precede the base call, which applies `startChecked`; whatever was set there before is
    // replaced.
    startChecked = StateManager::ActiveStateManager->Vertical;
    SingleControlManager_Switch::OnCreate();
}

void SingleControlManager_SwitchVertical::OnSwitchClick() {
    const bool slowEnough = StateManager::ActiveStateManager->Speed < MaxEngagingSpeed;
    // At 130 m/s the switch can go off but not on; the state must be an allowed one either way.
    if (AllowsVerticalSwitch(InputManager::ActiveInputManager->StatoAereo) && (slowEnough || Checked())) Flip();
    else Refuse();
}

void SingleControlManager_SwitchWings::OnSwitchClick() {
    // A tap during the movement is dropped without the refusal sound.
    if (IsAtRest(InputManager::ActiveInputManager->StatoWings)) Flip();
}

} // namespace torvane
