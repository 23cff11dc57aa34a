#pragma once

#include "cameras/CameraOrbit.h"

namespace torvane {

class Aircraft;

/// The chase camera. At each step it brings the rig behind and above the aircraft, with damped heading and height,
/// looking ahead of it and rolling with its bank. The rig's first child holds the camera: the player's pan swings that
/// round the aircraft, and it is kept above the ground.
class CameraSmooth : public Behaviour {
public:
    Handle<SceneObject> Target;
    float distance = 10, height = 4; ///< Metres behind and above.
    float rotationDamping = 2;       ///< Per second.

    void OnCreate() override;
    void OnStart() override;
    void OnStep(float dt) override;

    /// Ignored while the camera circles by itself.
    void SetPanAngle(float x, float y);
    void Reset();
    /// Starts or ends a slow circling from further out, for refuelling.
    void ToggleRotation();
    bool IsRotating() const { return rotating; }
    /// Glides from where the rig is into its place.
    void SmoothIn();

private:
    void Follow(const Aircraft& aircraft, float dt);
    float FollowHeight(const Aircraft& aircraft, float dt);
    void Aim(const Aircraft& aircraft, float dt);
    void ClearGround();

    Handle<SceneObject> cameraObject;
    CameraOrbit orbit;
    float currentDistance = 10;
    float factor = 1; ///< The part of the way to its place that the rig goes in a step.
    float bank = 0;
    float heightDampingFactor = 0;
    bool rotating = false;
    bool hitted = false;
};

} // namespace torvane
