#pragma once

#include "controls/SingleControlManager.h"

namespace torvane {

/// Slides its object in from an edge of the screen and out again, by the size of a control. It sends "Showed" and
/// "Hided" to its object as it arrives.
class SingleControlManager_Hider : public Behaviour {
public:
    enum class HideDirection { Up, Down, Left, Right };

    Handle<SingleControlManager> target;
    HideDirection hideDirection = HideDirection::Up;
    bool startOut = true;
    bool showAtStart = false;
    float showAtStartAfter = 1;                ///< Seconds.
    float showVelocity = 10, hideVelocity = 2; ///< Per second.
    float showOffset = -10;                    ///< To the right of where it is built, in layout units.

    bool isHide() const { return targetPosition == Hidden; }
    void SetHide(bool hide) { targetPosition = hide ? Hidden : Shown; }
    bool isMoving() const { return currentPosition != targetPosition; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    static constexpr float Shown = 0, Hidden = 1;

    Vec3 Travel() const;
    void Place();
    Routine ShowAfterDelay();

    Vec3 showCoordinate, hideCoordinate;
    float currentPosition = Hidden, targetPosition = Hidden;
};

} // namespace torvane
