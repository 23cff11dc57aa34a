/*
 * Simulates gauge readings for one engine: temperature and fan speed drift towards targets that
 * depend on its state and requested power. The damage calls toggle the effects and change the
 * state, which indexes the multiplier tables, so their order must match the enum.
 */
#include "aircraft/engines/Engine.h"

#include "engine/scene/SceneObject.h"

namespace torvane {

namespace {

/// True when the effect is now on.
bool Toggle(SceneObject& effect) {
    effect.SetActive(!effect.ActiveSelf());
    return effect.ActiveSelf();
}

} // namespace

void Engine::OnCreate() {
    FireEffect = Object().FindChild("Engine_Fire");
    SmokeEffect = Object().FindChild("Engine_Smoke");
}

void Engine::OnFrame(float dt) {
    if (!fan) return;
    const auto at = static_cast<std::size_t>(state);
    const float heat = EngineTempMultiplier[at];
    // Started heads for 120; Fired with no efficency heads for 840, seven times as fast.
    currentTemp = Lerp(currentTemp, heat * normalTemp, dt * Lerp(heat, 1, efficency));
    currentRotation =
        Lerp(currentRotation,
             requestPower * EngineStateMultiplier[at] * maxRPM + minRPM * EngineMinRotationMultiplier[at], dt);
    fan->RotateLocal(axis * dt * currentRotation * 60.0f);
}

void Engine::FireEngine() {
    if (!FireEffect) return;
    state = Toggle(*FireEffect) ? EngineState::Fired : EngineState::Started;
    efficency = 0;
}

void Engine::BrokeEngine() {
    if (!SmokeEffect) return;
    efficency = Toggle(*SmokeEffect) ? 0.3f : 1;
    // Fire outranks smoke.
    state = FireEffect && FireEffect->ActiveSelf() ? EngineState::Fired : EngineState::Inefficient;
}

float Engine::getResultPower() const {
    return requestPower * efficency * EngineStateMultiplier[static_cast<std::size_t>(state)];
}

float Engine::getCurrentPSI() const {
    // The clamp matters because full power plus idle aims at 6500, above maxRPM.
    return (Clamp01(currentRotation / maxRPM) * maxPSI + (1 - efficency) * (1 - maxPSI)) *
           EngineStateMultiplier[static_cast<std::size_t>(state)];
}

float Engine::getTempScale() const {
    // With the default tables this is 840, so a normal 120 reads one seventh.
    return EngineTempMultiplier[static_cast<std::size_t>(EngineState::Fired)] * normalTemp;
}

} // namespace torvane
