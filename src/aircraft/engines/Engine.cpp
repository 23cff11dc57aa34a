#include "aircraft/engines/Engine.h"

#include "engine/scene/SceneObject.h"

#include <array>

namespace torvane {

namespace {

struct Factors {
    float Power, Idle, Heat;
};

const Factors& FactorsOf(Engine::EngineState state) {
    // Off, Starting, Started, Inefficient, Broken, Fired
    static constexpr std::array<Factors, 6> Table{
        {{0, 0, 0}, {0, 0.2f, 1}, {1, 1, 1}, {1, 1, 4}, {0, 0, 0}, {0, 0, 7}}};
    return Table[static_cast<std::size_t>(state)];
}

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
    const Factors& factors = FactorsOf(state);
    currentTemp = Lerp(currentTemp, factors.Heat * normalTemp, dt * Lerp(factors.Heat, 1, efficency));
    currentRotation = Lerp(currentRotation, requestPower * factors.Power * maxRPM + minRPM * factors.Idle, dt);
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
    state = FireEffect && FireEffect->ActiveSelf() ? EngineState::Fired : EngineState::Inefficient;
}

float Engine::getResultPower() const {
    return requestPower * efficency * FactorsOf(state).Power;
}

float Engine::getCurrentPSI() const {
    return (Clamp01(currentRotation / maxRPM) * maxPSI + (1 - efficency) * (1 - maxPSI)) * FactorsOf(state).Power;
}

float Engine::getTempScale() {
    return FactorsOf(EngineState::Fired).Heat * normalTemp;
}

} // namespace torvane
