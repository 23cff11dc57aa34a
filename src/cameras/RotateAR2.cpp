/*
 * Circles the player's aircraft once the flight is over. The end-of-flight event enables the
 * behaviour, which starts a short wait; the first frame after it chooses a starting offset, and
 * each frame from then on turns that offset about the vertical axis and places the camera by it.
 */
#include "cameras/RotateAR2.h"

#include "aircraft/Aircraft.h"
#include "cameras/CameraSmooth.h"
#include "engine/physics/Physics.h"
#include "game/Master.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float Delay = 1;     ///< Seconds.
constexpr float TurnRate = 30; ///< Degrees a second.
constexpr float Clearance = 5; ///< Metres above the ground or the sea.

Vec3 AboveGround(Vec3 point) {
    constexpr float Ceiling = 10000;
    const auto hit = Physics::Raycast({{point.x, Ceiling, point.z}, -AxisY}, Ceiling, MaskOf(Layers::Ground));
    // The point is only ever raised: over ground at 12 m a point at 8 m goes to 17 m. With no hit
    // the surface counts as height 0.
    point.y = std::max(point.y, (hit ? hit->Point.y : 0) + Clearance);
    return point;
}

} // namespace

void RotateAR2::OnCreate() {
    Level::FlightEnded.Subscribe(*this, [this] { SetEnabled(true); });
}

void RotateAR2::OnEnable() {
    timeleft = Delay;
    started = false;
}

void RotateAR2::OnFrame(float dt) {
    if (timeleft > 0) {
        timeleft -= dt;
        return;
    }
    const SceneObject& aircraft = Level::ActiveLevel->ActiveAircraft->Object();
    if (!std::exchange(started, true)) Begin(aircraft);
    const Vec3 centre = aircraft.DrawnPosition();
    // Turning the stored offset, not the camera's position, keeps the lift above the ground out of
    // the circle.
    offset = AngleAxis(TurnRate * dt, AxisY) * offset;
    Object().SetPosition(AboveGround(centre + offset));
    Object().LookAt(centre);
}

void RotateAR2::Begin(const SceneObject& aircraft) {
    const bool won = Master::GameState == eGameState::WIN;
    offset = won ? aircraft.Forward() * 20.0f + AxisY * 4.0f : (aircraft.Forward() + AxisY) * 30.0f;
    // The circle must clear the wing tips of the large types too.
    offset *= std::max(1.0f, Level::ActiveLevel->ActiveAircraft->CameraDistance / Length(offset));
    if (auto* chase = Object().Get<CameraSmooth>()) chase->SetEnabled(false);
}

} // namespace torvane
