/*
 * Implements the replay cameras, which differ in how they move, aim and zoom. Those that turn
 * after the aircraft do so in the late frame, from drawn positions, so the aim matches the
 * picture. The circling camera splits its work: `Reset` draws a circle and schedules the next,
 * `AnimationStep` moves along it, and `OnLateFrame` aims.
 */
#include "cameras/ReplayCameraKinds.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "levels/Level.h"

namespace torvane {

namespace {

// Rises fast and then levels off: 0.5 already gives 0.9375.
float EaseOutQuartic(float t) {
    return 1 - Square(Square(1 - t));
}

/// Raises a point to 100 m above the land, and to 50 m above the sea.
Vec3 AboveGround(Vec3 point) {
    if (const auto hit = Physics::Raycast({{point.x, 10000, point.z}, -AxisY}, 15000, ReplayCamera::Obstacles))
        point.y = std::max(point.y, hit->Point.y + 100);
    point.y = std::max(point.y, 50.0f);
    return point;
}

float WholeRandom(int from, int below) {
    return static_cast<float>(Random::Range(from, below));
}

} // namespace

void ReplayCameraDynamic::OnEnable() {
    TakeOver(*CameraHolder);
    // Restarting the clock keeps the time spent disabled out of the first turn.
    lastUpdateTime = Time::SinceSceneLoad();
    Reset();
}

void ReplayCameraDynamic::Reset() {
    // A scheduled call that arrives after the camera was disabled ends here and schedules no
    // other.
    if (!Enabled()) return;
    const Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
    const float seconds = WholeRandom(5, 15);
    // With 10 seconds, a speed of 200 and a factor of 0.8 the centre lies 1600 m ahead, so an
    // aircraft in steady straight flight gets there before the next path is drawn.
    const float ahead = seconds * aircraft.Velocita * Random::Range(0.7f, 1.0f);
    initialPosition = AboveGround(aircraft.Object().Position() + aircraft.Object().Forward() * ahead);
    currentFieldOfView = WholeRandom(5, 60);
    angle = WholeRandom(0, 360);
    speed = WholeRandom(5, 20);
    if (Random::Value() > 0.5f) direction = -direction;
    distance = WholeRandom(100, 400);
    view = WholeRandom(1, 12);
    PlaceOnCircle();
    // The holder has jumped to a new circle, and the jump must not be drawn as a glide.
    CameraHolder->ResetInterpolation();

    // A call may still be pending when the camera is enabled again; without this, two chains of
    // resets would run.
    CancelAllCalls();
    CallAfter("Reset", seconds, [this] { Reset(); });
}

void ReplayCameraDynamic::AnimationStep() {
    if (Level::ActiveLevel->ActiveAircraft->Stato == eAereoState::ESPLOSO) return;
    angle += (Time::SinceSceneLoad() - lastUpdateTime) * speed * direction;
    lastUpdateTime = Time::SinceSceneLoad();
    PlaceOnCircle();
}

void ReplayCameraDynamic::PlaceOnCircle() {
    // The land under the circle differs from that under its centre, so the height is checked again
    // at each point.
    CameraHolder->SetPosition(AboveGround(initialPosition + Vec3(SinDeg(angle), 0, CosDeg(angle)) * distance));
}

void ReplayCameraDynamic::OnLateFrame(float /*dt*/) {
    CameraHolder->SetRotation(LookRotation(Subject() - CameraHolder->DrawnPosition()));
    const float remoteness = Remoteness(*CameraHolder);
    // With a view of 10 and a current field of 40, the lens goes from 50 degrees beside the camera
    // to 15 at 500 m and 10 from 1000 m on.
    if (Zoom) Focus(view + currentFieldOfView * Cube(1 - remoteness), remoteness);
}

void ReplayCameraDynamic::SetZoom(float zoom) {
    currentFieldOfView = InitialFieldOfView * (1 + zoom);
}

void ReplayCameraLookAt::OnEnable() {
    TakeOver(Object());
    currentFieldOfView = InitialFieldOfView;
}

void ReplayCameraLookAt::OnLateFrame(float /*dt*/) {
    Object().SetRotation(LookRotation(Subject() - Object().DrawnPosition()));
    const float remoteness = Remoteness(Object());
    // From 60 degrees this gives 61 beside the camera, 4.75 at 500 m and 1 from 1000 m on.
    if (Zoom) Focus(1 + currentFieldOfView * (1 - EaseOutQuartic(remoteness)), remoteness);
}

void ReplayCameraLookAt::SetZoom(float zoom) {
    currentFieldOfView = InitialFieldOfView * (1 + zoom);
}

void ReplayCameraSide::OnLateFrame(float /*dt*/) {
    Object().SetPosition(LensFor(Subject()));
    // The offset is fixed in the world's axes, so looking back along it always meets the aircraft.
    Object().SetRotation(LookRotation(-Offset));
}

void ReplayCameraSide::SetZoom(float zoom) {
    MainCamera().FieldOfView = InitialFieldOfView * (1 + zoom / 1.5f);
}

void ReplayCameraZoom::OnEnable() {
    ReplayCamera::OnEnable();
    ShowGuide(true);
}

void ReplayCameraZoom::OnDisable() {
    ShowGuide(false);
}

void ReplayCameraZoom::OnLateFrame(float /*dt*/) {
    const float remoteness = Remoteness(Object());
    // Narrows from 41 degrees to 11, most of it early: 12.875 at 500 m.
    Focus(41 - 30 * EaseOutQuartic(remoteness), remoteness);
}

void ReplayCameraZoom::ShowGuide(bool shown) {
    // The search must include inactive objects, or a hidden guide could not be found and shown
    // again. A scene without one is left as it is.
    if (SceneObject* guide = Scene::Find("GUICameraGuide", Search::IncludeInactive)) guide->SetActive(shown);
}

} // namespace torvane
