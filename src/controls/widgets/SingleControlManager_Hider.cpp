/*
 * Moves a position between 0 (shown) and 1 (hidden) towards its target and places the object
 * accordingly between two points fixed at creation. SetHide() changes the target alone, so a call
 * in mid-slide turns the object round where it is.
 */
#include "controls/widgets/SingleControlManager_Hider.h"

namespace torvane {

void SingleControlManager_Hider::OnCreate() {
    const Vec3 built = Object().LocalPosition();
    showCoordinate = built + AxisX * showOffset;
    // Measured from the built place, not from the shown one: built at x = 100 with an offset of
    // -10, a control 80 wide that hides to the left moves between 90 and 20.
    hideCoordinate = built + Travel();
    currentPosition = targetPosition = startOut ? Hidden : Shown;
    Place();
}

Vec3 SingleControlManager_Hider::Travel() const {
    const Vec2 size = target->getSizeForLocalcoordinate();
    switch (hideDirection) {
    case HideDirection::Up: return AxisY * size.y;
    case HideDirection::Down: return -AxisY * size.y;
    case HideDirection::Left: return -AxisX * size.x;
    case HideDirection::Right: return AxisX * size.x * 2.0f;
    }
    return {};
}

void SingleControlManager_Hider::OnEnable() {
    if (showAtStart) StartRoutine(ShowAfterDelay());
}

Routine SingleControlManager_Hider::ShowAfterDelay() {
    co_await WaitSeconds(showAtStartAfter);
    SetHide(false);
    // Keeps a later enabling from starting the delay again.
    showAtStart = false;
}

void SingleControlManager_Hider::OnFrame(float dt) {
    if (!isMoving()) return;
    currentPosition = Lerp(currentPosition, targetPosition, dt * (isHide() ? hideVelocity : showVelocity));
    // The lerp covers a share of what is left and may never quite arrive. The snap makes
    // isMoving() false, which lets the message go out once.
    if (std::abs(currentPosition - targetPosition) < 0.01f) currentPosition = targetPosition;
    Place();
    if (!isMoving()) Object().Send(isHide() ? "Hided" : "Showed");
}

void SingleControlManager_Hider::Place() {
    Object().SetLocalPosition(Lerp(showCoordinate, hideCoordinate, currentPosition));
}

} // namespace torvane
