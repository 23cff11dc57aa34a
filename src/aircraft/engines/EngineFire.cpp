#include "aircraft/engines/EngineFire.h"

#include "aircraft/StateManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void EngineFire::OnFrame(float /*dt*/) {
    const float knots = StateManager::ActiveStateManager->Speed / StateManager::meterToKnotDivision;
    if (auto* flames = Object().Get<ParticleSystem>()) flames->Style.Speed = knots / 10;
}

} // namespace torvane
