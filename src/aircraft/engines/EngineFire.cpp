/*
 * Sets the flames' particle speed each frame to a tenth of the airspeed in knots: 200 knots gives
 * 20.
 */
#include "aircraft/engines/EngineFire.h"

#include "aircraft/StateManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/maths/Units.h"

namespace torvane {

void EngineFire::OnFrame(float /*dt*/) {
    const float knots = StateManager::ActiveStateManager->Speed / Units::Knot;
    if (auto* flames = Object().Get<ParticleSystem>()) flames->Style.Speed = knots / 10;
}

} // namespace torvane
