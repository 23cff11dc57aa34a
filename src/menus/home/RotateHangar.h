#pragma once

#include "engine/scene/SceneObject.h"
#include "menus/home/TwoFingers.h"

namespace torvane {

/// Turns drags into orbit and zoom requests for the hangar's presentation camera: one finger or the left button
/// orbits, a pinch or the right button zooms, and the request glides on and dies away after the finger stops. It
/// tells the behaviours of its own object "StartCustomRotation" when a drag begins and "CustomRotation" with the
/// request each frame.
class RotateHangar : public Behaviour {
public:
    static constexpr float StartThreshold = 0.05f; ///< Of the screen, before a press becomes a drag.
    static constexpr float Gain = 150;             ///< Degrees per screen.

    Vec3 TargetDelta;   ///< x and y orbit, z zoom.
    int mousedown = -1; ///< -1 none, 0 left, 1 right.
    TwoFingers fingers; ///< In the units of `Normalised`.
    float initialDistance = 0;
    bool dragging = false;

    void Reset();
    void OnEnable() override;
    void OnFrame(float dt) override;

    /// A pixel as a fraction of the screen, each axis within -1..1.
    static Vec2 Normalised(Vec2 pixel);
    /// Presses count from the lower fifth of the screen up, and not on a control.
    static bool Counts(Vec2 pixel);

private:
    bool ReadMouse();
    void ReadTouches();
    void Glide(float dt);
    void BeginDrag();
};

} // namespace torvane
