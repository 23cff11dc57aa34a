#pragma once

#include "engine/scene/SceneObject.h"
#include "menus/home/TwoFingers.h"

namespace torvane {

/// The model viewer of the aircraft screens: it spins the model slowly, or, with `AutoRotate` off, swings
/// `AircraftCamera` round it with drags (the left button or one finger) and zooms with the right button or a pinch.
/// A drag is measured from where it was pressed and kept when let go; a click or a tap returns to the straight view.
class RotateAR1 : public Behaviour {
public:
    static constexpr float StartThreshold = 0.05f;

    bool AutoRotate = true;
    Handle<SceneObject> AircraftCamera;
    Vec2 TargetPan, TargetPanDelta;
    float TargetZoom = 0, TargetZoomDelta = 0;
    float currentX = 0, currentY = 0, currentZoom = 0; ///< Degrees, degrees, -1..1.

    int mousedown = -1;
    TwoFingers fingers; ///< In the units of `Normalised`.
    float initialDistance = 0;
    bool dragging = false;

    /// Back to the default view, which the camera swings to from straight ahead.
    void Reset();
    void OnFrame(float dt) override;

    /// Presses count in the band from 0.4 to 0.9 of the screen's height.
    static bool Inside(Vec2 pixel);

private:
    bool ReadMouse();
    void ReadTouches();
    void Commit();
    void Place(float dt);
};

} // namespace torvane
