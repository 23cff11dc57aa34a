/*
 * Shows one engine's readings as arcs and numbers. Each frame a gauge asks its subclass for the
 * target value, eases its stored amount toward it and redraws only when the two differed; on
 * enabling it jumps straight to the reading. The subclasses differ mainly in which engine value
 * they return, and give 0 when there is no such engine.
 */
#include "cockpit/EngineGauges.h"

#include "aircraft/Aircraft.h"
#include "aircraft/engines/Engine.h"
#include "aircraft/engines/EnginesManager.h"
#include "engine/ui/Sprite.h"
#include "levels/Level.h"

#include <cmath>

namespace torvane {

namespace {

constexpr float Snap = 0.01f;

/// Eases toward the reading, and lands on it once close.
bool Ease(float& amount, float target, float dt) {
    if (amount == target) return false;
    amount = Lerp(amount, target, dt);
    // Each step covers only a share of the gap, 2% at 0.02 s, so without the snap the amount would
    // keep creeping and redrawing long after the change stopped being visible.
    if (std::abs(amount - target) < Snap) amount = target;
    return true;
}

} // namespace

Engine* PlayerEngine(int index) {
    const Level* level = Level::ActiveLevel;
    if (!level || !level->ActiveAircraft || !level->ActiveAircraft->goEngineManager) return nullptr;
    return (*level->ActiveAircraft->goEngineManager)[index];
}

void GUI_Engine_Display::OnCreate() {
    if (!Arc) Arc = Object().Get<Sprite>();
}

void GUI_Engine_Display::OnEnable() {
    currentAmount = getTargetValue();
    Draw();
}

void GUI_Engine_Display::OnFrame(float dt) {
    if (Ease(currentAmount, getTargetValue(), dt)) Draw();
}

void GUI_Engine_Display::Draw() {
    if (Arc) {
        Arc->Tint = gradient.Evaluate(currentAmount);
        // A reading of 0.5 fills 0.265 of the sprite and, below, turns the needle to -5 degrees;
        // readings from 0 to 1 run from 80 to -90.
        Arc->FillAmount = currentAmount * totalFiller + baseFiller;
    }
    Object().SetLocalEulerAngles({0, 0, currentAmount * totalRotation + baseRotation});
}

void GUI_Engine_Label::OnEnable() {
    currentAmount = getTargetValue01();
    Draw();
}

void GUI_Engine_Label::OnFrame(float dt) {
    if (Ease(currentAmount, getTargetValue01(), dt)) Draw();
}

void GUI_Engine_Label::Draw() {
    label->Tint = gradient.Evaluate(currentAmount);
    // The cast drops the fraction: half of a scale of 321 shows 160.
    label->Text = std::to_string(static_cast<int>(currentAmount * static_cast<float>(scale)));
}

float GUI_Engine_Oil_Display::getTargetValue() const {
    const Engine* engine = PlayerEngine(engineIndex);
    return engine ? engine->efficency * 0.5f : 0;
}

float GUI_Engine_PSI_Display::getTargetValue() const {
    const Engine* engine = PlayerEngine(engineIndex);
    return engine ? engine->getCurrentPSI() : 0;
}

float GUI_Engine_Oil_Label::getTargetValue01() const {
    const Engine* engine = PlayerEngine(engineIndex);
    return engine ? engine->efficency : 0;
}

float GUI_Engine_PSI_Label::getTargetValue01() const {
    const Engine* engine = PlayerEngine(engineIndex);
    return engine ? engine->getCurrentPSI() : 0;
}

void GUI_Engine_Temp_Label::OnStart() {
    // Without an engine the default scale stays. The redraw applies the new scale even if the
    // amount no longer changes.
    if (const Engine* engine = PlayerEngine(engineIndex)) scale = static_cast<int>(engine->getTempScale());
    Draw();
}

float GUI_Engine_Temp_Label::getTargetValue01() const {
    const Engine* engine = PlayerEngine(engineIndex);
    return engine ? engine->getCurrentTempFactor() : 0;
}

} // namespace torvane
