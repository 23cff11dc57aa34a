#include "world/sky/KalvexCloudsMove.h"

#include "aircraft/StateManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

void KalvexCloudsMove::OnStart() {
    if (const auto* renderer = Object().Get<MeshRenderer>()) mat = renderer->Surface;
}

void KalvexCloudsMove::OnStep(float dt) {
    const StateManager* snapshot = StateManager::ActiveStateManager;
    if (Master::Replay || !snapshot || dt <= 0) return;
    // The scene's origin moves with the aircraft now and then; the clouds must not jump with it.
    const Vec3 position = Vec3(glm::dvec3(snapshot->AircraftPosition) - Graphics::WorldShift());
    const Vec3 velocity = (position - lastPosition) / dt;
    lastPosition = position;
    offset4 += dt / PatternLength * Vec4(velocity.x, velocity.z, velocity.x, velocity.z);
    if (mat) mat->Set("_WaveOffset", glm::fract(offset4));
}

} // namespace torvane
