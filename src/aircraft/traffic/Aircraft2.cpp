/*
 * Switches the visible parts of a scripted aircraft, either through messages during play or from
 * replay frames. Both routes end in the same gear, flame and failure methods, so a replay looks
 * like the flight. The root object carries position, pitch and yaw, while the first child carries
 * the bank; recording and playback both depend on that split.
 */
#include "aircraft/traffic/Aircraft2.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"

namespace torvane {

namespace {

// What a frame's throttle says about the flames.
constexpr float BurnsLit = 100, BurnsOut = 90;

bool IsLit(const SceneObject* flame) {
    return flame && flame->ActiveSelf();
}

} // namespace

void Aircraft2::OnCreate() {
    Listen("GearUp", [this] { GearUp(); });
    Listen("GearDown", [this] { GearDown(); });
    Listen("SetBurnsOn", [this] { SetBurnsOn(); });
    Listen("SetBurnsOff", [this] { SetBurnsOff(); });
    Listen("Failure", [this] { Failure(); });
}

void Aircraft2::OnStart() {
    ReplayObject::OnStart();
    if (Master::Replay) return;
    Object().Get<RigidBody>()->UseGravity = false;
    // Only the visibility is set here; the gear state keeps its configured value.
    ShowGear(IsDownOrLowering(LandingGearState));
    Stato = eAereoState::INVOLO;
}

void Aircraft2::OnStep(float /*dt*/) {
    // The flames lie along their own y.
    for (SceneObject* flame : {BurnDx, BurnSx})
        if (IsLit(flame)) flame->SetLocalEulerAngles(AxisY * static_cast<float>(Random::Range(0, 360)));
}

void Aircraft2::GearUp() {
    ShowGear(false);
    LandingGearState = eGearState::UP;
}

void Aircraft2::GearDown() {
    ShowGear(true);
    LandingGearState = eGearState::DOWN;
}

void Aircraft2::ShowGear(bool shown) {
    for (SceneObject* gear : GearsGo) gear->SetActive(shown);
}

void Aircraft2::ShowBurns(bool shown) {
    for (SceneObject* flame : {BurnDx, BurnSx})
        if (flame) flame->SetActive(shown);
}

void Aircraft2::Failure() {
    Stato = eAereoState::ESPLOSO;
    if (Smoke) Smoke->Play();
}

void Aircraft2::Parachute(float delay) {
    CallAfter("Parachute", delay,
              [place = Object().Position()] { Scene::Instantiate("Elements/Parachute", place, {}); });
}

std::unique_ptr<ObjectFrame> Aircraft2::RecordReplayFrame() {
    auto frame = NewFrame<ObjectFrameAircraft>();
    // The roll comes from the child that is banked, replacing the root's own roll that NewFrame
    // stored.
    frame->EulerAngles.z = Object().Child(0).LocalEulerAngles().z;
    // Throttle stands in for the flames: one lit flame is enough to record 100, and playback then
    // lights both.
    frame->Potenza = IsLit(BurnDx) || IsLit(BurnSx) ? BurnsLit : BurnsOut;
    frame->GearState = LandingGearState;
    frame->StatoAereo = Stato;
    return frame;
}

void Aircraft2::InitReplay(const ObjectFrame& record) {
    // The cast is unchecked and relies on this object receiving only frames of the type that
    // RecordReplayFrame makes.
    const auto& frame = static_cast<const ObjectFrameAircraft&>(record);
    ShowFrame(frame);
    // Taking the state directly, without Failure, lets playback start after the explosion;
    // SetReplayFrame then reacts only to a later change from INVOLO to ESPLOSO.
    Stato = frame.StatoAereo;
    if (!Smoke) return;
    Smoke->Clear();
    if (Stato == eAereoState::INVOLO) Smoke->Stop();
    else Smoke->Play();
}

void Aircraft2::SetReplayFrame(const ObjectFrame& record) {
    const auto& frame = static_cast<const ObjectFrameAircraft&>(record);
    ShowFrame(frame);
    // ShowFrame handles just UP and DOWN, so any other gear state has to be stored here.
    LandingGearState = frame.GearState;
    if (Stato == eAereoState::INVOLO && frame.StatoAereo == eAereoState::ESPLOSO) Failure();
}

void Aircraft2::ShowFrame(const ObjectFrameAircraft& frame) {
    // The exact comparison holds because recording writes this same constant.
    ShowBurns(frame.Potenza == BurnsLit);
    Object().SetPosition(frame.Position);
    Object().SetEulerAngles({frame.EulerAngles.x, frame.EulerAngles.y, 0});
    Object().Child(0).SetLocalEulerAngles({0, 180, frame.EulerAngles.z});
    if (frame.GearState == eGearState::UP) GearUp();
    if (frame.GearState == eGearState::DOWN) GearDown();
}

} // namespace torvane
