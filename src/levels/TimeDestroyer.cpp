#include "levels/TimeDestroyer.h"

#include "engine/scene/SceneObject.h"

namespace torvane {

void TimeDestroyer::OnStep(float dt) {
    if (Delay <= 0) {
        // More steps may fall before the end of the frame removes the object.
        SetEnabled(false);
        Object().Destroy();
        if (Destroyed) Destroyed();
    }
    Delay -= dt;
}

} // namespace torvane
