#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/Layers.h"

#include <string>

namespace torvane {

class Camera;

/// A place from which a replay can be watched. It is built disabled; while enabled it holds the level's outside camera.
class ReplayCamera : public Behaviour {
public:
    /// What a camera cannot see through.
    static constexpr LayerMask Obstacles = MaskOf(Layers::Carrier, Layers::Ground);

    bool AlwaysInclude = false; ///< It may be chosen however far away the aircraft is.
    bool Important = false;     ///< A replay starts with the first of these.
    float InitialFieldOfView = 60;
    std::string ReplayCameraName; ///< A localisation key, or the name itself.

    /// A camera took over the replay: its name, for the replay screen.
    static inline Event<std::string_view> TookOver;

    ReplayCamera() { SetEnabled(false); }

    void OnEnable() override;
    /// After each frame of the replay.
    virtual void AnimationStep() {}
    virtual void SetZoom(float zoom);
    /// Where the camera films from while the aircraft is at `subject`: its own place, unless it travels along.
    virtual Vec3 LensFor(Vec3 /*subject*/) const { return Object().Position(); }

protected:
    static Camera& MainCamera();
    /// Moves the outside camera onto `holder`, lets it draw the aircraft too, and names it on the replay screen.
    void TakeOver(SceneObject& holder) const;
    /// Where the aircraft is drawn.
    static Vec3 Subject();
    /// 0 with the aircraft beside the camera, and 1 from the end of a lens's reach on.
    static float Remoteness(const SceneObject& from);
    /// Sets the lens for an aircraft so far away.
    static void Focus(float fieldOfView, float remoteness);
};

} // namespace torvane
