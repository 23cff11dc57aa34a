#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Blinks an object on a fixed cycle, while there is an aircraft to see it.
class TimeLights : public Behaviour {
public:
    float CicleTime = 2, OnTime = 1; ///< Seconds.
    bool LightsOn = false;
    Handle<SceneObject> LightsGroup; ///< The first child when not set.

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Cycle();
    Routine Blink();
};

} // namespace torvane
