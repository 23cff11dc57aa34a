#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace torvane {

/// Swings a camera out of its rig and round the aircraft by the player's pan, and lets it drift back afterwards.
class CameraOrbit {
public:
    Vec2 Pan;           ///< -1..1: half a turn to either side, and a little up or down.
    float TimeBack = 3; ///< Seconds that the drift back lasts.

    /// `camera` must have a parent, its rig; `pitchAxis` is the aircraft's right.
    void Step(SceneObject& camera, Vec3 pivot, Vec3 pitchAxis, float dt);
    void Reset(SceneObject& camera);

private:
    Vec2 angles;
    float timeBack = -1;
};

/// The height of the ground within 100 m above or below a camera.
std::optional<float> GroundHeightNear(Vec3 camera, LayerMask layers);

} // namespace torvane
