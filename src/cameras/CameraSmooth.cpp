/*
 * Moves the chase rig at each step, then the camera within it. `Follow` places the rig before
 * `Aim` turns it, because the aim is taken from the new position. The orbit then applies the pan,
 * and the ground check comes last so that it corrects the final position. The rig keeps following
 * while the camera sits on another mount.
 */
#include "cameras/CameraSmooth.h"

#include "aircraft/Aircraft.h"
#include "engine/physics/RigidBody.h"
#include "game/scene/Layers.h"
#include "levels/Level.h"

namespace torvane {

namespace {

constexpr float CirclingDistance = 60; ///< Metres.
constexpr float CirclingRate = 0.2f;   ///< Half turns a second.
constexpr float Clearance = 1;         ///< Metres above the ground.
/// The rig is placed before the bodies move, so it goes most of the aircraft's coming step ahead.
constexpr float Lead = 0.9f;
constexpr LayerMask Obstacles = MaskOf(Layers::Carrier, Layers::Ground, Layers::AirportBase);

/// Ahead of the aircraft: between where it points and where it goes.
Vec3 LookPoint(const Aircraft& aircraft) {
    const SceneObject& body = aircraft.Object();
    const Vec3 velocity = aircraft.Body().Velocity;
    // A velocity near zero has no useful direction, so the nose alone decides then.
    const bool drifting = Length(velocity) < 10 || aircraft.Vertical;
    const Vec3 ahead = drifting ? body.Forward() : (body.Forward() + Normalized(velocity)) / 2.0f;
    // The reach grows with speed: 60 gives 40 m, while anything under 22.5 stays at 15 m and
    // anything over 90 at 60 m.
    return body.Position() + ahead * Clamp(aircraft.Velocita / 1.5f, 15, 60);
}

} // namespace

void CameraSmooth::OnCreate() {
    cameraObject = &Object().Child(0);
}

void CameraSmooth::OnStart() {
    currentDistance = rotating ? CirclingDistance : distance;
}

void CameraSmooth::OnStep(float dt) {
    if (!Target) return;
    const Aircraft& aircraft = *Target->Get<Aircraft>();
    Follow(aircraft, dt);
    Aim(aircraft, dt);

    // On one of the aircraft's mounts the camera is none of the rig's business.
    if (cameraObject->Parent() != &Object()) return;
    const Level& level = *Level::ActiveLevel;
    // The orbit turns 180 degrees per unit of pan, so this makes 36 degrees a second, a full
    // circle in 10 seconds. The pan runs on past 1 here.
    if (rotating) orbit.Pan = {orbit.Pan.x + CirclingRate * dt, 0};
    if (!level.IsShacking) orbit.Step(*cameraObject, Target->Position() + aircraft.Velocity * dt, Target->Right(), dt);
    if (level.CameraView == Views::Outside) ClearGround();
}

void CameraSmooth::Follow(const Aircraft& aircraft, float dt) {
    const float yaw = LerpAngle(Object().EulerAngles().y, Target->EulerAngles().y, rotationDamping * dt);
    Vec3 place = Target->Position() - Vec3(SinDeg(yaw), 0, CosDeg(yaw)) * currentDistance +
                 Target->Forward() * (Lead * dt * aircraft.Velocita);
    place.y = FollowHeight(aircraft, dt);
    // At 1 the rig stands exactly in its place. After `SmoothIn` it starts near 0.5 and creeps
    // back to 1.
    factor = Lerp(factor, 1, dt);
    Object().SetPosition(Lerp(Object().Position(), place, factor));
}

float CameraSmooth::FollowHeight(const Aircraft& aircraft, float dt) {
    const float speed = aircraft.Velocita;
    // Slow flight damps the height more tightly: the value is 1 from a speed of 100 up, 3 at 80,
    // and 4 from 70 down.
    const float heightDamping = 1 + Clamp((100 - speed) / 10, 0, 3);
    heightDampingFactor = aircraft.Vertical ? Lerp(heightDampingFactor, 20, dt)
                                            : Lerp(heightDampingFactor, heightDamping + speed / 55, 5 * dt);
    return Lerp(Object().Position().y, Target->Position().y + height, heightDampingFactor * dt);
}

void CameraSmooth::Aim(const Aircraft& aircraft, float dt) {
    bank = LerpAngle(bank, Target->EulerAngles().z, 4 * dt);
    // The bank is multiplied on the right, so it rolls the view about its own axis and leaves the
    // look direction unchanged.
    const Quat goal = LookRotation(LookPoint(aircraft) - Object().Position()) * AngleAxis(bank, AxisZ);
    Object().SetRotation(Lerp(Object().Rotation(), goal, 3 * dt));
}

void CameraSmooth::ClearGround() {
    const Vec3 position = cameraObject->Position();
    const std::optional<float> ground = GroundHeightNear(position, Obstacles);
    if (ground && position.y < *ground + Clearance) {
        cameraObject->SetPosition({position.x, *ground + Clearance, position.z});
        // The flag remembers that the lift displaced the camera. The first step clear of the
        // ground puts it back once, and later steps leave the orbit's pose alone.
        hitted = true;
    } else if (std::exchange(hitted, false)) {
        cameraObject->SetLocalPosition({});
    }
}

void CameraSmooth::SetPanAngle(float x, float y) {
    if (!rotating) orbit.Pan = {x, y};
}

void CameraSmooth::Reset() {
    if (cameraObject) orbit.Reset(*cameraObject);
}

void CameraSmooth::ToggleRotation() {
    rotating = !rotating;
    // This clears the pan that the circling has built up, which would otherwise remain as the
    // player's own.
    Reset();
    currentDistance = rotating ? CirclingDistance : distance;
    if (!rotating) SmoothIn();
}

void CameraSmooth::SmoothIn() {
    factor = 0.5f;
}

} // namespace torvane
