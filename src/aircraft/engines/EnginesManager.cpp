/*
 * Gathers the engines once, when the object is created, and turns that list into combined
 * readings. Output is reported only while the aircraft above has fuel; requested power is averaged
 * and set regardless.
 */
#include "aircraft/engines/EnginesManager.h"

#include "aircraft/Aircraft.h"
#include "aircraft/engines/Engine.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void EnginesManager::OnCreate() {
    for (Engine* engine : Object().GetAllInChildren<Engine>()) engines.emplace_back(engine);
}

Engine* EnginesManager::operator[](int key) const {
    return key >= 0 && key < std::ssize(engines) ? engines[key].Get() : nullptr;
}

EnginesManager::EnginePowerResult EnginesManager::getPowerFactor() const {
    EnginePowerResult result;
    const Aircraft* aircraft = Object().GetInParents<Aircraft>();
    // Dry tanks give zero for both readings. Without an aircraft above, fuel is not considered.
    if (aircraft && aircraft->FuelLeft <= 0) return result;
    for (const Engine* engine : engines) {
        result.powerFactor += engine->getResultPower() / static_cast<float>(engines.size());
        // Balance is a weighted sum, not a mean: outputs 0.8 and 0.4 with balance factors 1 and -1
        // give a factor of 0.6 and a balance of 0.4.
        result.powerBalance += engine->getResultPower() * engine->balanceFactor;
    }
    return result;
}

float EnginesManager::getAveragePowerRequested() const {
    float mean = 0;
    for (const Engine* engine : engines) mean += engine->requestPower / static_cast<float>(engines.size());
    return mean;
}

void EnginesManager::setAveragePowerRequested(float requestPower) {
    for (Engine* engine : engines) engine->requestPower = requestPower;
}

} // namespace torvane
