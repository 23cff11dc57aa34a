#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class Camera;

/// Shows, in the picture on its object, a blurred and darkened copy of what a camera sees, fresh each frame.
class UIBlur : public Behaviour {
public:
    /// With none, the main camera.
    Handle<Camera> Source;
    float m_blurScaleRatio = 0.25f;
    float m_darkenFactor = 0.6f;
    /// How much of the sharp picture shows through.
    float m_lerpFactor = 0;

    void StartEffect();
    void StopEffect();

    void OnDisable() override { StopEffect(); }

private:
    Handle<SceneObject> passes;
};

} // namespace torvane
