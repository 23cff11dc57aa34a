/*
 * Records the point that the chase camera turns about, and in playback swings the camera round it
 * by the player's pan. `InitReplay` must come before `SetReplayFrame`: it disables the live camera
 * behaviours, which would otherwise move the rig too, and starts the clock for the elapsed time.
 */
#include "cameras/CameraGroupReplayController.h"

#include "aircraft/Aircraft.h"
#include "cameras/CameraSmooth.h"
#include "cameras/ReplayCamera.h"
#include "cameras/RotateAR2.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float Clearance = 0.2f; ///< Metres above the ground.

} // namespace

std::unique_ptr<ObjectFrame> CameraGroupReplayController::RecordReplayFrame() {
    const Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
    auto frame = NewFrame<ObjectFrameCameraGroup>();
    frame->RotationCenter = aircraft.Object().Position() + aircraft.Velocity * Time::Step;
    return frame;
}

void CameraGroupReplayController::InitReplay(const ObjectFrame& frame) {
    TakePose(frame);
    Object().Get<RotateAR2>()->SetEnabled(false);
    Object().Get<CameraSmooth>()->SetEnabled(false);
    lastUpdateTime = Time::SinceSceneLoad();
}

void CameraGroupReplayController::SetReplayFrame(const ObjectFrame& frame) {
    TakePose(frame);
    const float elapsed = Time::SinceSceneLoad() - lastUpdateTime;
    lastUpdateTime += elapsed;
    const Level& level = *Level::ActiveLevel;
    SceneObject& camera = *level.MainCamera;
    // Another holder may have the camera, and then it is left alone. The clock has already
    // advanced, so its return brings no large step.
    if (camera.Parent() != &Object()) return;

    const Vec3 pivot = static_cast<const ObjectFrameCameraGroup&>(frame).RotationCenter;
    orbit.Step(camera, pivot, level.ActiveAircraft->Object().Right(), elapsed);
    const Vec3 position = camera.Position();
    // An empty optional compares less than any height, so without ground nothing is lifted.
    if (const auto ground = GroundHeightNear(position, ReplayCamera::Obstacles); ground > position.y)
        camera.SetPosition({position.x, *ground + Clearance, position.z});
}

} // namespace torvane
