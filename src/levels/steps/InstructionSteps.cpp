/*
 * Checks whether the player has followed a lesson's instruction. InstructionStep::Update first
 * lets the base notice that the message is up, then asks the derived IsDone and clears the message
 * on success. The gear steps bypass that gate and follow the gear's state directly.
 */
#include "levels/steps/InstructionSteps.h"

#include "aircraft/Aircraft.h"
#include "cockpit/GUIMessage.h"
#include "controls/InputManager.h"
#include "levels/Level.h"

namespace torvane {

void InstructionStep::Update(float dt) {
    LevelStep::Update(dt);
    if (Displayed && IsDone()) AccomplishAndClear();
}

bool LevelStep_Message::IsDone() const {
    return !ActiveLevel().GUIMessage->isShowing();
}

bool LevelStep_ThrottleMax::IsDone() const {
    // Either is enough: the message has gone, or the throttle is nearly full.
    return LevelStep_Message::IsDone() || InputManager::ActiveInputManager->Potenza > 0.95f;
}

void LevelStep_UntilNear::Update(float dt) {
    if (Displayed) shownFor += dt;
    InstructionStep::Update(dt);
}

bool LevelStep_UntilNear::IsDone() const {
    // Without a target the reading time alone decides; otherwise the infinite distance would hold
    // the step forever.
    return shownFor >= ReadSeconds && (!TargetGO || DistanceToTarget() < Distance);
}

bool LevelStep_ThrottleLow::IsDone() const {
    return InputManager::ActiveInputManager->Potenza < 0.3f;
}

bool LevelStep_FlapsDown::IsDone() const {
    return Player().Flaps > 35;
}

void LevelStep_SwitchView::Init() {
    LevelStep::Init();
    Displayed = false;
}

bool LevelStep_SwitchView::IsDone() const {
    return ActiveLevel().CameraView == viewTarget;
}

void GearStep::Update(float dt) {
    LevelStep::Update(dt);
    // The highlight goes as soon as the gear moves, but the step waits until it locks. Gear
    // already locked there ends it on the first update.
    if (Player().LandingGearState == travelling) StopEvidence();
    if (Player().LandingGearState == locked) AccomplishAndClear();
}

LevelStep_GearDown::LevelStep_GearDown() : GearStep(eGearState::TODOWN, eGearState::DOWN) {}

LevelStep_GearUp::LevelStep_GearUp() : GearStep(eGearState::TOUP, eGearState::UP) {}

} // namespace torvane
