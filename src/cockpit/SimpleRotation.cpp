/*
 * Turns its object by the real time since the previous frame, and not at all on the first.
 */
#include "cockpit/SimpleRotation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace torvane {

void SimpleRotation::OnFrame(float /*dt*/) {
    const float elapsed = lasttime > 0 ? Time::Real() - lasttime : 0;
    lasttime = Time::Real();
    Object().RotateLocal(angle * elapsed);
}

} // namespace torvane
