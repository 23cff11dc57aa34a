#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Drives the alpha of its object's panel there and back in real time, and sends `Target` the messages
/// "CrossFadeMiddle" and "CrossFadeEnd".
class MenuCrossFade : public Behaviour {
public:
    Handle<SceneObject> Target;
    /// The panel is the content, which fades out and in again, rather than a curtain over it.
    bool ModeIn = false;

    /// Starts, or starts again.
    void CrossFade();

    void OnFrame(float dt) override;

private:
    enum class Phase { Covering, Uncovering, Done };

    void SetCover(float value);

    Phase step = Phase::Done;
    float cover = 0; ///< How far the content is hidden, 0..1.
    float lastrealtime = 0;
};

} // namespace torvane
