/*
 * Plays the effects of a catapult shot and records and replays the carrier's movement. Launch
 * notes an event for the replay, and SetReplayFrame calls Launch again when a frame holds that
 * event. InitReplay first silences whatever else would move the ship, so that the frames alone set
 * its pose.
 */
#include "aircraft/carrier/Carrier.h"

#include "aircraft/carrier/RollioBeccheggio.h"
#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

namespace {

// Indexed by catapult. Recording and playback both use these names, so each must stay distinct.
constexpr std::array<std::string_view, Carrier::LaunchEffects> LaunchEvents{"launch0", "launch1", "launch2"};

} // namespace

void Carrier::Launch(int catapult) {
    if (catapult < 0 || catapult >= LaunchEffects) return;
    AddPendingReplayEvents(LaunchEvents[catapult]);
    // The sound may be missing; the event is recorded and the steam played regardless.
    if (AudioSource* sound = catapult == 2 ? LaunchAudio2 : LaunchAudio) sound->Play();
    for (ParticleSystem* steam : LaunchParticleSystems[catapult]) steam->Play();
}

std::unique_ptr<ObjectFrame> Carrier::RecordReplayFrame() {
    auto frame = NewFrame<ObjectFrame2>();
    // The ship rolls apart from the object that sails the route, so its angles need a place of
    // their own in the frame.
    frame->EulerAngles2 = CarrierShip->EulerAngles();
    return frame;
}

void Carrier::InitReplay(const ObjectFrame& frame) {
    // The route and the swell would otherwise go on steering the ship against the recorded poses.
    // Either component may be absent, but the body may not.
    if (auto* course = Object().Get<TrajectoryControllerSimple>()) course->SetEnabled(false);
    if (auto* swell = CarrierShip->Get<RollioBeccheggio>()) swell->SetEnabled(false);
    Object().Get<RigidBody>()->Sleep();
    // A shot that was still under way where playback left off has not happened yet here.
    for (const auto& systems : LaunchParticleSystems)
        for (ParticleSystem* steam : systems) {
            steam->Stop();
            steam->Clear();
        }
    for (AudioSource* sound : {LaunchAudio.Get(), LaunchAudio2.Get()})
        if (sound) sound->Stop();
    TakeShipPose(frame);
}

void Carrier::SetReplayFrame(const ObjectFrame& frame) {
    TakeShipPose(frame);
    for (int catapult = 0; catapult < LaunchEffects; ++catapult)
        if (frame.HasEvent(LaunchEvents[catapult])) Launch(catapult);
}

void Carrier::TakeShipPose(const ObjectFrame& frame) {
    TakePose(frame);
    // The frame must be an ObjectFrame2, as RecordReplayFrame makes it, since the cast is
    // unchecked. The ship's angles come after the parent's pose, because turning the parent would
    // turn the ship with it.
    CarrierShip->SetEulerAngles(static_cast<const ObjectFrame2&>(frame).EulerAngles2);
}

} // namespace torvane
