#pragma once

#include "cameras/ReplayCamera.h"

namespace torvane {

/// Circles a point that the aircraft is about to pass, and every few seconds picks another.
class ReplayCameraDynamic : public ReplayCamera {
public:
    Handle<SceneObject> CameraHolder;
    bool Zoom = true;

    /// Draws a new path.
    void Reset();

    void OnEnable() override;
    void OnLateFrame(float dt) override;
    void AnimationStep() override;
    void SetZoom(float zoom) override;
    /// Its circles are always drawn about the aircraft's path.
    Vec3 LensFor(Vec3 subject) const override { return subject; }

private:
    void PlaceOnCircle();

    Vec3 initialPosition; ///< The circle's centre.
    float distance = 250;
    float angle = 0;     ///< Degrees.
    float speed = 10;    ///< Degrees a second.
    float direction = 1; ///< 1 or -1.
    float view = 15;     ///< The narrowest field of view.
    float currentFieldOfView = 0;
    float lastUpdateTime = 0;
};

/// Stands still, turns after the aircraft and zooms in as it goes away.
class ReplayCameraLookAt : public ReplayCamera {
public:
    bool Zoom = true;

    void OnEnable() override;
    void OnLateFrame(float dt) override;
    void SetZoom(float zoom) override;

private:
    float currentFieldOfView = 0;
};

/// Flies beside the aircraft.
class ReplayCameraSide : public ReplayCamera {
public:
    static constexpr Vec3 Offset{-50, 10, 30}; ///< From the aircraft, in the world's axes.

    void OnLateFrame(float dt) override;
    void SetZoom(float zoom) override;
    Vec3 LensFor(Vec3 subject) const override { return subject + Offset; }
};

/// A fixed long lens, with the scene's "GUICameraGuide" over its picture.
class ReplayCameraZoom : public ReplayCamera {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame(float dt) override;
    void SetZoom(float /*zoom*/) override {}

private:
    static void ShowGuide(bool shown);
};

} // namespace torvane
