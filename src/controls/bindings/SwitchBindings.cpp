/*
 * Turns the messages of a switch into orders to the hub or to an engine, and the hub's state back
 * into the position of the lever. OnSwitch() handles the message, while Synchronise() and
 * ShowState() go the other way. The keys click the lever and do not order the hub themselves. The
 * gear controls also keep a deadline for the travel, and an empty one means that no move is being
 * timed.
 */
#include "controls/bindings/SwitchBindings.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "aircraft/engines/Engine.h"
#include "aircraft/engines/EnginesManager.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "controls/widgets/Switches.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float BlinkPeriod = 0.25f;

// Null without a level or without an engines manager, in which case the engine and fuel switches
// do nothing.
Engine* PlayerEngine(int index) {
    const EnginesManager* engines =
        Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft->goEngineManager.Get() : nullptr;
    return engines ? (*engines)[index] : nullptr;
}

} // namespace

void SwitchBinding::OnCreate() {
    lever = Object().Get<SingleControlManager_Switch>();
    Listen(SingleControlManager_Switch::SwitchMessage, [this] { OnSwitch(); });
}

// Before the lever is initialised nothing is shown here; Synchronise() at the start covers that
// first time.
void SwitchBinding::OnEnable() {
    if (lever->Inizialized) ShowState();
}

// The state before the move picks the direction: UP lowers the gear, and any other state raises
// it. An order given at 20 s runs out after 27 s.
void GearBinding::MoveGear() {
    timeWhenFinishGearChanging = Time::Now() + TravelTime;
    lever->ForceShow = true;
    if (Hub().StatoLandingGear == eGearState::UP) Hub().AnimLandingGearDown();
    else Hub().AnimLandingGearUp();
}

void GearBinding::Update(float /*dt*/) {
    if (!timeWhenFinishGearChanging || Time::Now() <= *timeWhenFinishGearChanging) return;
    // Cleared before the hook, so that OnGearStopped() runs once for each timed move. ForceShow is
    // dropped first as well, because GUI_Gear may set it again in the hook.
    timeWhenFinishGearChanging.reset();
    lever->ForceShow = false;
    OnGearStopped();
}

void GUI_Gear::Synchronise() {
    const bool down = Hub().StatoLandingGear == eGearState::DOWN;
    lever->SetChecked(down);
    GearDown->SetActive(down);
    if (!StateManager::ActiveStateManager->ControlModeFull) Hub().setFlaps(down ? InputManager::LandingFlaps : 0);
}

void GUI_Gear::ShowState() {
    lever->SetChecked(IsDownOrLowering(Hub().StatoLandingGear));
}

void GUI_Gear::OnSwitch() {
    GearDown->SetActive(false);
    GearMoving->SetActive(true);
    MoveGear();
}

void GUI_Gear::Update(float dt) {
    GearBinding::Update(dt);
    // The remainder of the time left, 0 to 0.25 s, becomes an angle of 0 to 90 degrees, so the
    // lamp fades from full to nothing and jumps back four times a second. With 3.125 s left the
    // remainder is 0.125, and the sine of 45 degrees gives an alpha of about 0.71.
    if (timeWhenFinishGearChanging)
        GearMoving->Get<Widget>()->Tint.a =
            SinDeg(360 * Repeat(*timeWhenFinishGearChanging - Time::Now(), BlinkPeriod));
    if (Pressed(Buttons::GearDown) || Pressed(Buttons::GearUp)) lever->OnSwitchClick();
}

void GUI_Gear::OnGearStopped() {
    GearMoving->SetActive(false);
    GearDown->SetActive(Hub().StatoLandingGear == eGearState::DOWN);
    // The remote controller has no level, and no picture for its controls to keep out of the way of.
    lever->ForceShow = !Level::ActiveLevel;
}

void GUI_Gear_WithBrake::ShowState() {
    lever->SetChecked(Hub().StatoLandingGear == eGearState::DOWN);
}

void GUI_Gear_WithBrake::OnSwitch() {
    if (Hub().StatoAereo != eAereoState::INVOLO || timeWhenFinishGearChanging) lever->SetChecked(!lever->Checked());
    else MoveGear();
}

void GUI_Vertical::ShowState() {
    lever->SetChecked(StateManager::ActiveStateManager->Vertical);
}

void GUI_Vertical::OnSwitch() {
    Hub().SetVertical(lever->Checked());
}

void GUI_Vertical::Update(float /*dt*/) {
    if (Pressed(Buttons::Wings)) lever->OnSwitchClick();
}

void GUI_Wings::Synchronise() {
    // Comes before ShowState(), which reads this state back for the lever.
    Hub().setStatoWings(eGearState::UP);
    ShowState();
}

void GUI_Wings::ShowState() {
    lever->SetChecked(IsDownOrLowering(Hub().StatoWings));
}

void GUI_Wings::OnSwitch() {
    if (Hub().StatoWings == eGearState::DOWN) Hub().AnimWingsUp();
    else if (Hub().StatoWings == eGearState::UP) Hub().AnimWingsDown();
}

void GUI_Wings::Update(float /*dt*/) {
    if (Pressed(Buttons::Wings)) lever->OnSwitchClick();
}

void GUI_EngineSwitch::OnSwitch() {
    if (Engine* engine = PlayerEngine(engineIndex)) engine->FireEngine();
}

void GUI_FuelSwitch::OnSwitch() {
    if (Engine* engine = PlayerEngine(engineIndex)) engine->BrokeEngine();
}

} // namespace torvane
