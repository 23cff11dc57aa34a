#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// A camera that tours a row of things: it circles the player's aircraft first, then each child of `buildings` in
/// turn for a second and a half, and stays with the last.
class RotateAR4Test : public Behaviour {
public:
    static constexpr float Dwell = 1.5f;   ///< Seconds on each child.
    static constexpr float TurnRate = 50;  ///< Degrees a second.
    static constexpr float StandOff = 100; ///< Metres ahead of the target.
    static constexpr float Rise = 25;      ///< Metres above it.

    Handle<SceneObject> buildings;
    int currentIndex = -1;
    float changeTime = 1;
    Handle<SceneObject> lastTarget;

    /// Puts the camera ahead of and above `target`, which it circles from now on.
    void SetTarget(SceneObject* target);
    void OnStart() override;
    void OnFrame(float dt) override;
};

} // namespace torvane
