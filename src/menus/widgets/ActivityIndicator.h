#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// The scene's spinner, for a wait that the game draws through.
class ActivityIndicator : public Behaviour {
public:
    static inline Handle<ActivityIndicator> Instance;

    ActivityIndicator() { Instance = this; }

    /// The whole of it, the veil that stops touches, and the mark that turns.
    Handle<SceneObject> m_panel, m_background, m_loading;
    float m_speed = 360; ///< Degrees a second.

    void Show(bool blockInteraction);
    void Hide();

    void OnCreate() override { Hide(); }
    void OnFrame(float dt) override;
};

} // namespace torvane
