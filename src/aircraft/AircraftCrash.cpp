/*
 * Turns the aircraft into a wreck and moves the wreck afterwards. `CollisioneTerra` and
 * `Collisione` both begin with `BreakDown`, which shuts the aircraft's systems down and hands the
 * body to gravity and drag, then give the wreck its speed and set `Stato` last. Aboard a ship that
 * speed is split: `WreckVelocity` takes the ship's part out, and `UpdateEsploso` puts it back as
 * movement on each call.
 */
#include "aircraft/AircraftCrash.h"

#include "aircraft/AircraftBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/meshes/MeshHelper.h"
#include "levels/Level.h"

namespace torvane {

namespace {

/// The airframe crashes into the first; the wheels meet the second, just above it.
constexpr std::array<std::string_view, 2> SeaColliders{"Ocean", "over_Ocean"};

void PlaceOnSea(ParticleSystem& splash, Vec3 position) {
    splash.Object().SetPosition({position.x, 0, position.z});
}

} // namespace

void AircraftCrash::CollisioneTerra() {
    BreakDown("Ground", GroundWreckDrag);
    MeshHelper::HideMesh(aircraft.goGroundCollision);
    // `wheelLeft` is not touched, so the airframe loses its wheels' support at the front and
    // right.
    aircraft.wheelFront->SetEnabled(false);
    aircraft.wheelRight->SetEnabled(false);
    RigidBody& body = aircraft.Body();
    if (!body.IsKinematic) body.Velocity = WreckVelocity();
    aircraft.goAudioCrash->Play();
    aircraft.Stato = eAereoState::COLLISIONETERRA;
}

void AircraftCrash::Collisione(std::string_view colliderName) {
    BreakDown(colliderName, BlastWreckDrag);
    aircraft.HideLandingGears();
    aircraft.goModelDestroyed->SetActive(true);
    aircraft.goModel->SetActive(false);
    if (SceneObject* shadow = Level::ActiveLevel->Shadow) shadow->SetActive(false);

    aircraft.Body().IsKinematic = Master::Replay;
    // Pieces that physics moves start with the aircraft's speed, so the wreck scatters along its
    // path instead of dropping from rest.
    for (RigidBody* piece : aircraft.Object().GetAllInChildren<RigidBody>())
        if (!piece->IsKinematic) piece->Velocity = WreckVelocity();
    if (aircraft.goExplosion)
        for (ParticleSystem* effect : aircraft.goExplosion->GetAllInChildren<ParticleSystem>()) effect->Stop();
    aircraft.goAudioExplosion->Play();
    if (std::ranges::count(SeaColliders, colliderName) > 0) SinkIntoSea();
    aircraft.Stato = eAereoState::ESPLOSO;
}

void AircraftCrash::BreakDown(std::string_view cause, float drag) {
    aircraft.CollisionName = cause;
    if (auto* joint = aircraft.Object().Get<FixedJoint>()) joint->Destroy();
    for (AudioSource* sound : {aircraft.goAudioTurbina, aircraft.goAudioGear, aircraft.goAudioAlarm2}) sound->Stop();
    aircraft.ClearStall();
    aircraft.AutoPilot = false;
    RigidBody& body = aircraft.Body();
    body.UseGravity = true;
    body.Drag = body.AngularDrag = drag;
    aircraft.ShowEngines(false);
    aircraft.ShowVapourTrails(false);
}

// With the ship at 15 m/s and the aircraft at 60 m/s the same way, the body gets 45 m/s and
// `UpdateEsploso` adds the other 15. Without the subtraction the wreck would slide on at 75.
Vec3 AircraftCrash::WreckVelocity() const {
    return aircraft.IsAboard() ? aircraft.Velocity - aircraft.CarrierVelocity() : aircraft.Velocity;
}

// Both colliders go down, whichever was hit, as the other could still hold the wreck up. Their
// centres are shifted, not set, so the drop adds up over calls.
void AircraftCrash::SinkIntoSea() {
    for (std::string_view name : SeaColliders)
        if (SceneObject* sea = Scene::Find(name))
            if (auto* bed = sea->Get<Collider>()) bed->SetCenter(bed->Center() - AxisY * SeaBedDrop);
    ParticleSystem& splash = *aircraft.goSplash;
    PlaceOnSea(splash, aircraft.Object().Position());
    splash.Play();
    if (auto* sound = splash.Object().Get<AudioSource>()) sound->Play();
}

void AircraftCrash::UpdateEsploso(float dt) {
    if (aircraft.IsAboard()) aircraft.Object().Move(aircraft.CarrierVelocity() * dt);
    aircraft.Altitude = 0;
}

void AircraftCrash::UpdateSplash() {
    ParticleSystem& splash = *aircraft.goSplash;
    const Vec3 position = aircraft.Object().Position();
    const bool ploughing = Length(aircraft.Velocity) > PloughingSpeed && position.y <= 0;
    if (ploughing || splash.IsPlaying()) PlaceOnSea(splash, position);
    // `Play` is kept for an idle effect, so a long slide does not start it afresh on each call.
    if (!ploughing) splash.Stop();
    else if (!splash.IsPlaying()) splash.Play();
}

} // namespace torvane
