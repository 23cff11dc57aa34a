#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace torvane {

class ParticleSystem;

/// A part of the cockpit model that follows the aircraft's attitude with a slight lag. The part that carries the
/// pilot's camera also lets the head move with the g-load. It wets the canopy while it rains or snows.
class CockpitOrientation : public Behaviour {
public:
    static constexpr float HeadGive = 1500; ///< m/s² for a metre of head movement.

    bool IsCamera = false; ///< Its first child is the pilot's camera.
    float SmoothFactor1 = 10, SmoothFactor2 = 20, SmoothFactor3 = 30;

    void OnEnable() override;
    void OnStart() override;
    void OnStep(float dt) override;

private:
    void Wet(bool wet);

    Handle<SceneObject> Target;
    Vec3 initPos;
    bool isRaining = false;
    std::vector<Handle<ParticleSystem>> emitters;
};

/// Opens and closes the canopy, with its sound, and holds still while the game is paused.
class CockpitMove : public Behaviour {
public:
    static constexpr float OpenAngle = 30;
    static constexpr float Rate = 15; ///< Degrees a second.

    void Open();
    void Close();
    void SetOpen();
    void SetClose();

    float Angle() const { return angle; }
    bool Opening() const { return xtarget != 0; }

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void MoveTo(float target);
    void Place(float degrees);

    float xtarget = 0;
    float angle = 0; ///< Kept here, as a read-back angle of -0.5 would come back as 359.5.
    bool soundPaused = false;
};

/// Forces a camera's shape, width over height.
class CameraAspect : public Behaviour {
public:
    float Aspect = 1;

    void OnCreate() override;
};

} // namespace torvane
