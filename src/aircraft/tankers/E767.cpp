/*
 * Moves the tanker along its local z axis, only while play runs.
 */
#include "aircraft/tankers/E767.h"

#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

void E767::OnStep(float dt) {
    if (Master::IsPlayRunning()) Object().MoveLocal(AxisZ * Speed * dt);
}

} // namespace torvane
