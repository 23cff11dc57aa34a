/*
 * Spawns debris with random velocities, and separately times how long a piece smokes before it is
 * destroyed.
 */
#include "aircraft/effects/Rubble.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/quality/QualitySet.h"

namespace torvane {

void RubbleCreater::OnStart() {
    // Lower quality levels ignore `amount` and throw about four pieces.
    const int count =
        QualitySet::GlobalLevel > 2 ? amount + Random::Range(-amountRandom, amountRandom) : 4 + Random::Range(-2, 2);
    for (int i = 0; i < count; ++i) {
        SceneObject& piece = Scene::Instantiate(bits, Object().Position(), Object().Rotation());
        // With `up` at 3, useUp narrows the vertical range from -3..3 to 1.5..3.
        const Vec3 thrown{Random::Range(-vel, vel), Random::Range(useUp ? up / 2 : -up, up), Random::Range(-vel, vel)};
        piece.Get<RigidBody>()->Velocity = piece.TransformDirection(thrown);
    }
}

Routine DestroyRubble::BurnOut() {
    co_await WaitSeconds(time);
    // A piece without smoke ends here and is not removed by this routine.
    if (particleSistems.empty()) co_return;
    particleSistems.front()->Stop();
    co_await WaitSeconds(maxTime);
    Object().Destroy();
}

} // namespace torvane
