#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace torvane {

class Camera;

/// A place from which a replay can be watched. It is built disabled; while enabled it holds the level's outside camera.
class ReplayCamera : public Behaviour {
public:
    bool AlwaysInclude = false; ///< It may be chosen however far away the aircraft is.
    bool Important = false;     ///< A replay starts with the first of these.
    float InitialFieldOfView = 60;
    std::string ReplayCameraName;     ///< A localisation key, or the name itself.
    float ReplayShadowDistance = 100; ///< Metres.

    ReplayCamera() { SetEnabled(false); }

    void OnEnable() override;
    /// After each frame of the replay.
    virtual void AnimationStep() {}
    virtual void SetZoom(float zoom);

protected:
    static Camera& MainCamera();
    /// Moves the outside camera onto `holder`, lets it draw the aircraft too, and names it on the replay screen.
    void TakeOver(SceneObject& holder);
    void ApplyShadowDistance() const;
    /// Null without a level or an aircraft.
    static SceneObject* Subject();
    /// How far away the aircraft is, from 0 beside the camera to 1 at the end of the lens's reach.
    static float Remoteness(const SceneObject& from);
    /// Sets both outside cameras' lenses for an aircraft so far away.
    static void Focus(float fieldOfView, float remoteness);
    static bool CanZoom();
};

} // namespace torvane
