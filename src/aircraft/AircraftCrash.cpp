// The zones that the airframe is in, its two ways of crashing, and the wreck.
#include "aircraft/AircraftBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/MeshHelper.h"
#include "levels/Level.h"

namespace torvane {

namespace {

/// The airframe crashes into the first; the wheels meet the second, just above it.
constexpr std::array<std::string_view, 2> SeaColliders{"Ocean", "over_Ocean"};

/// Of overlapping zones the highest rank names the surface; 0 never does.
int RankOf(const Collider& zone) {
    const std::string& name = zone.Name();
    if (name == "over_stradahangar") return 3;
    if (name == "over_runway") return 2;
    return name == "over_street" || name == "over_ponte" ? 1 : 0;
}

void PlaceOnSea(ParticleSystem& splash, Vec3 position) {
    splash.Object().SetPosition({position.x, 0, position.z});
}

} // namespace

void AircraftBase::EnterZone(Collider& zone) {
    if (AircraftOverList.emplace(zone.Object().Id(), &zone).second) SelectZone();
}

void AircraftBase::LeaveZone(Collider& zone) {
    AircraftOverList.erase(zone.Object().Id());
    SelectZone();
}

void AircraftBase::SelectZone() {
    std::erase_if(AircraftOverList, [](const auto& entry) { return !entry.second; });
    AircraftOver = nullptr;
    int best = 1;
    for (const auto& [id, zone] : AircraftOverList) {
        if (RankOf(*zone) < best) continue;
        best = RankOf(*zone);
        AircraftOver = zone;
    }
}

void AircraftBase::CollisioneTerra() {
    BreakDown("Ground", 0.4f);
    MeshHelper::HideMesh(goGroundCollision);
    wheelFront->SetEnabled(false);
    wheelRight->SetEnabled(false);
    if (!body->IsKinematic) body->Velocity = WreckVelocity();
    goAudioCrash->Play();
    Stato = eAereoState::COLLISIONETERRA;
}

void AircraftBase::Collisione(std::string_view colliderName) {
    BreakDown(colliderName, 0.8f);
    HideLandingGears();
    goModelDestroyed->SetActive(true);
    goModel->SetActive(false);
    if (SceneObject* shadow = Level::ActiveLevel->Shadow) shadow->SetActive(false);

    body->IsKinematic = Master::Replay;
    for (RigidBody* piece : Object().GetAllInChildren<RigidBody>())
        if (!piece->IsKinematic) piece->Velocity = WreckVelocity();
    if (goExplosion)
        for (ParticleSystem* effect : goExplosion->GetAllInChildren<ParticleSystem>()) effect->Stop();
    goAudioExplosion->Play();
    if (std::ranges::count(SeaColliders, colliderName) > 0) SinkIntoSea();
    Stato = eAereoState::ESPLOSO;
}

void AircraftBase::BreakDown(std::string_view cause, float drag) {
    CollisionName = cause;
    if (auto* joint = Object().Get<FixedJoint>()) joint->Destroy();
    for (AudioSource* sound : {goAudioTurbina, goAudioGear, goAudioAlarm2}) sound->Stop();
    ClearStall();
    AutoPilot = false;
    body->UseGravity = true;
    body->Drag = body->AngularDrag = drag;
    ShowEngines(false);
    ShowVapourTrails(false);
}

/// Aboard the ship a body's velocity is relative to it.
Vec3 AircraftBase::WreckVelocity() const {
    return IsAboard() ? Velocity - CarrierVelocity() : Velocity;
}

void AircraftBase::SinkIntoSea() {
    constexpr float Depth = 6;
    for (std::string_view name : SeaColliders)
        if (SceneObject* sea = Scene::Find(name))
            if (auto* bed = sea->Get<Collider>()) bed->SetCenter(bed->Center() - AxisY * Depth);
    PlaceOnSea(*goSplash, Object().Position());
    goSplash->Play();
    if (auto* sound = goSplash->Object().Get<AudioSource>()) sound->Play();
}

void AircraftBase::ReleaseJoints() {
    for (Joint* joint : Object().GetAll<Joint>()) {
        joint->SetEnabled(false);
        joint->Destroy();
    }
}

void AircraftBase::UpdateEsploso(float dt) {
    if (IsAboard()) Object().Move(CarrierVelocity() * dt);
    Altitude = 0;
}

void AircraftBase::UpdateSplash() {
    const Vec3 position = Object().Position();
    const bool ploughing = Length(Velocity) > 2 && position.y <= 0;
    if (ploughing || goSplash->IsPlaying()) PlaceOnSea(*goSplash, position);
    if (!ploughing) goSplash->Stop();
    else if (!goSplash->IsPlaying()) goSplash->Play();
}

void AircraftBase::HoldWreckOnDeck() {
    if (!carrierBody || Object().Get<FixedJoint>()) return;
    const Vec3 position = Object().Position();
    const bool overDeck = position.y > 0 && position.y < 30 && Distance(position, goCarrier->Position()) < 60;
    if (overDeck && Distance(Velocity, CarrierVelocity()) < 7) Object().Add<FixedJoint>(*carrierBody);
}

} // namespace torvane
