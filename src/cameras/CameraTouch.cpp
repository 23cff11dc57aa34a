/*
 * Adapts the shared gesture handling to the cockpit and to a remote controller. Both feed the
 * input hub through `Output`; the cockpit also turns the head towards the pan last given to
 * `SetPanAngle`.
 */
#include "cameras/CameraTouch.h"

#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float HeadTurn = 50;       ///< Degrees at full pan.
constexpr float LookIntoTurn = 0.2f; ///< The pan at a vertical bank.

} // namespace

void CameraCockpitTouch::OnFrame(float dt) {
    if (!IsFlying()) return;
    // In a remote flight gestures are not read here, but the head still follows the pan it is
    // given.
    if (!Master::RemoteControlled) CameraTouchBase::OnFrame(dt);
    TurnHead(dt);
}

void CameraCockpitTouch::Output(float dt) {
    const float roll = Level::ActiveLevel->ActiveAircraft->Object().EulerAngles().z;
    // A roll of 30 degrees gives a pan of 0.1, which is 5 degrees of head turn.
    if (!HasPanned()) TargetPan = {LookIntoTurn * SinDeg(roll), 0};
    CameraTouchBase::Output(dt);
}

void CameraCockpitTouch::TurnHead(float dt) {
    const Vec3 before = Object().LocalEulerAngles();
    const Vec3 angles{LerpAngle(before.x, HeadTurn * pan.y, Smoothing * dt),
                      LerpAngle(before.y, -HeadTurn * pan.x, Smoothing * dt), 0};
    Object().SetLocalEulerAngles(angles);
    Level::ActiveLevel->CockpitCamera->SetLocalEulerAngles(angles);
}

void CameraRemoteTouch::Reset() {
    CameraTouchBase::Reset();
    PanAngle = {};
    Zoom = 0;
}

void CameraRemoteTouch::Output(float dt) {
    // The easing starts from this object's own last values, not from the hub's.
    PanAngle = Lerp(PanAngle, PanGoal(), Smoothing * dt);
    Zoom = Lerp(Zoom, ZoomGoal(), Smoothing * dt);
    InputManager::ActiveInputManager->setPanAngle(PanAngle.x, PanAngle.y);
    InputManager::ActiveInputManager->setZoom(Zoom);
}

} // namespace torvane
