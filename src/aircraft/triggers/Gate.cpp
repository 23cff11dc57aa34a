/*
 * Reports a passage to the level's current step when an aircraft's "FuseCollider" enters during
 * play.
 */
#include "aircraft/triggers/Gate.h"

#include "aircraft/Aircraft.h"
#include "engine/physics/Collider.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/FlightSteps.h"

namespace torvane {

void Gate::OnTriggerEnter(Collider& other) {
    const SceneObject* owner = other.Object().Parent();
    if (!Master::IsPlayRunning() || other.Name() != "FuseCollider" || !owner || !owner->Get<Aircraft>()) return;
    auto* step = dynamic_cast<LevelStep_Gate*>(Level::ActiveLevel->CurrentStep);
    // The step must name this very gate, so flying through another one early has no effect.
    if (step && step->TargetGO == &Object()) step->Pass();
}

} // namespace torvane
