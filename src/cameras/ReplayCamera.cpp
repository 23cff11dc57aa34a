/*
 * Gives replay cameras their common means: taking over the level's main camera, and setting its
 * lens by the distance to the aircraft. Enabling one attaches the main camera to it and announces
 * its name.
 */
#include "cameras/ReplayCamera.h"

#include "aircraft/Aircraft.h"
#include "engine/render/Camera.h"
#include "levels/Level.h"
#include "levels/Manager.h"

namespace torvane {

namespace {

constexpr float LensReach = 1000; ///< Metres.
/// So much in front of a distant aircraft is still drawn.
constexpr float Foreground = 600;

void SetFieldOfView(float degrees) {
    const Level& level = *Level::ActiveLevel;
    level.MainCamera->Get<Camera>()->FieldOfView = degrees;
    level.AircraftCamera->Get<Camera>()->FieldOfView = degrees;
}

} // namespace

void ReplayCamera::OnEnable() {
    TakeOver(Object());
    MainCamera().NearClip = 0.7f;
}

void ReplayCamera::SetZoom(float zoom) {
    // Only a negative zoom acts: from 60 degrees, -1 gives 40, and a positive zoom leaves 60.
    MainCamera().FieldOfView = InitialFieldOfView * (1 + std::min(zoom, 0.0f) / 3);
}

Camera& ReplayCamera::MainCamera() {
    return *Level::ActiveLevel->MainCamera->Get<Camera>();
}

void ReplayCamera::TakeOver(SceneObject& holder) const {
    const Level& level = *Level::ActiveLevel;
    SetFieldOfView(InitialFieldOfView);
    level.MainCamera->AttachTo(holder);
    level.MainCamera->SetLocalPosition({});
    level.MainCamera->SetLocalRotation({});
    // The main camera now draws all layers of the full mask, so the separate aircraft camera is
    // switched off.
    MainCamera().Layers = Manager::instance->MainCameraFullMask;
    level.AircraftCamera->SetActive(false);
    TookOver.Raise(ReplayCameraName);
}

Vec3 ReplayCamera::Subject() {
    return Level::ActiveLevel->ActiveAircraft->Object().DrawnPosition();
}

float ReplayCamera::Remoteness(const SceneObject& from) {
    return Clamp01(Distance(from.DrawnPosition(), Subject()) / LensReach);
}

void ReplayCamera::Focus(float fieldOfView, float remoteness) {
    SetFieldOfView(fieldOfView);
    // An aircraft 800 m away puts the near plane at 200 m; up to 602 m it stays at 2 m.
    MainCamera().NearClip = std::max(2.0f, remoteness * LensReach - Foreground);
}

} // namespace torvane
