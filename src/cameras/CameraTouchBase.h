#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <utility>

namespace torvane {

enum class MouseButton;
struct Touch;

/// Turns gestures on a part of the screen into a pan and a zoom, both -1..1, and hands them smoothly to the input hub.
/// A drag pans, a pinch or a drag with the right button zooms, and a tap undoes both. Points are fractions of the
/// screen.
class CameraTouchBase : public Behaviour {
public:
    virtual void Reset();

    void OnFrame(float dt) override;

protected:
    /// Per second.
    static constexpr float Smoothing = 5;

    explicit CameraTouchBase(Rect area = {{0.2f, 0.2f}, {0.6f, 0.6f}}) : area(std::move(area)) {}

    static bool IsFlying();
    /// Whether the player has panned since the last tap or reset.
    bool HasPanned() const { return panned; }
    Vec2 PanGoal() const;
    float ZoomGoal() const;
    virtual void Output(float dt);

    Vec2 TargetPan; ///< Kept from finished drags.

private:
    /// Within the area, and not on a control.
    bool CanBeginAt(Vec2 pixel) const;
    void ReadMouse();
    void ReadFingers();
    void BeginTouch(const Touch& touch);
    void MoveTouch(const Touch& touch);
    void EndTouch(const Touch& touch);
    /// How far the gesture has gone, once that is far enough to be a drag.
    std::optional<Vec2> DragTo(Vec2 point);
    void EndDrag();
    void KeepZoom();

    Rect area; ///< Where a gesture must begin.
    Vec2 TargetPanDelta;
    float TargetZoom = 0, TargetZoomDelta = 0;
    bool dragging = false, panned = false;
    std::optional<MouseButton> mousedown;
    std::optional<int> fingerId1, fingerId2;
    Vec2 firstTouchPosition, secondTouchPosition;
    float initialDistance = 0;
};

} // namespace torvane
