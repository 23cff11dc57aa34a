/*
 * Records the flight into a bounded queue of frames while the game is being played, and hands
 * those frames back to the objects once `Master::Replay` is set. `OnStep` chooses between the two,
 * and during a replay the base level's step is not run. `InitReplay` has to come before playback:
 * it places `replayIndex`, gathers the cameras and stops time. `RunReplay` then starts and pauses
 * the show through the time scale. The camera methods walk through `replayCameras` and fall back
 * on the follow camera.
 */
#include "levels/Level_Replay.h"

#include "aircraft/Aircraft.h"
#include "aircraft/replay/ReplayObject.h"
#include "cameras/ReplayCameraKinds.h"
#include "cockpit/GUIMessage.h"
#include "controls/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Manager.h"
#include "navigation/KW_WeatherSet.h"

namespace torvane {

namespace {

/// The least time between two frames, in recording and in playback.
constexpr float FrameSpan = 0.0334f;
/// A camera farther than this from where the flight ended is not offered.
constexpr float CameraReach = 6000;
/// A camera this near is offered whatever stands in the way.
constexpr float CameraCloseUp = 100;

/// Hands each object that still exists its record in the frame.
void Deliver(const ReplayFrame& frame, void (ReplayObject::*receive)(const ObjectFrame&)) {
    // The member to call is a parameter, so one loop serves both the start of a replay and its
    // later frames.
    for (const auto& [object, record] : frame.ObjectFrames)
        if (object) (object->Get<ReplayObject>()->*receive)(*record);
}

} // namespace

Level_Replay::Level_Replay() = default;
// Defined here because the header only forward-declares `ReplayFrame`, and deleting the queue's
// elements needs the complete type.
Level_Replay::~Level_Replay() = default;

void Level_Replay::OnStep(float dt) {
    if (Master::Replay) return PlayBack(dt);
    if (Master::GameState == eGameState::PLAYING && levelTime - lastFrame > FrameSpan) Record();
    Level::OnStep(dt);
}

void Level_Replay::Record() {
    lastFrame = levelTime;
    // Dropping the oldest frame first keeps the queue at 2700 frames; at 0.0334 s or more apart, a
    // full one spans at least 90 seconds.
    if (ReplayFrameCount() == FrameCapacity) replayFrames.pop_front();
    ReplayFrame& frame = *replayFrames.emplace_back(std::make_unique<ReplayFrame>());
    frame.Time = levelTime;
    for (const auto& object : ReplayObjectList)
        if (object) frame.ObjectFrames[object] = object->Get<ReplayObject>()->RecordReplayFrame();
}

void Level_Replay::PlayBack(float dt) {
    sinceReplayFrame += dt;
    if (replayFrames.empty() || sinceReplayFrame <= FrameSpan) return;
    // The excess over `FrameSpan` is dropped, as `Record` does too, so that one step shows at most
    // one frame.
    sinceReplayFrame = 0;
    Deliver(*replayFrames.at(replayIndex), &ReplayObject::SetReplayFrame);

    // `InitReplay` resets the index and stops time before the event is raised, so listeners find
    // the replay already back at its start.
    if (++replayIndex == ReplayFrameCount()) {
        InitReplay(0);
        ReplayEnded.Raise();
    }
    if (ReplayCamera* camera = ActiveReplayCamera()) camera->AnimationStep();
}

int Level_Replay::ReplayFrameCount() const {
    return static_cast<int>(replayFrames.size());
}

ReplayCamera* Level_Replay::ActiveReplayCamera() const {
    return replayCameraIndex >= 0 ? replayCameras.at(replayCameraIndex).Get() : nullptr;
}

int Level_Replay::StartFrame(int point) const {
    // Multiplying before dividing keeps the integer result exact: with 2700 frames, point 2 starts
    // at 2700 * 2 / 5 = 1080. The point must stay below `StartPoints`, or the index falls past the
    // last frame.
    return ReplayFrameCount() * point / StartPoints;
}

float Level_Replay::StartTime(int point) const {
    if (replayFrames.empty()) return 0;
    // Measured from the oldest frame kept, whose time is no longer near zero once earlier frames
    // have been dropped.
    return replayFrames.at(StartFrame(point))->Time - replayFrames.front()->Time;
}

int Level_Replay::StartPointAt(float along) {
    // 0.5 gives 2.5, hence point 2; the end of the recording, 1.0, would give 5 and is clamped to
    // 4.
    return std::clamp(FloorToInt(along * StartPoints), 0, StartPoints - 1);
}

void Level_Replay::InitReplay(int index) {
    replayIndex = StartFrame(index);
    sinceReplayFrame = 0;
    GUIMessage->Stop();
    if (KW_WeatherSet::instance) KW_WeatherSet::instance->InitReplay();
    // Comes before the test for an empty recording, so time stops in that case too.
    Time::SetScale(0);
    if (replayFrames.empty()) return;

    ActiveAircraft->SetEnabled(false);
    Deliver(*replayFrames.at(replayIndex), &ReplayObject::InitReplay);

    const auto cameras = Scene::FindAllOfType<ReplayCamera>();
    replayCameras.assign(cameras.begin(), cameras.end());
    const auto important = std::ranges::find(cameras, true, &ReplayCamera::Important);
    // An important camera is preferred only until a first choice exists. `SetReplayCamera`
    // replaces `NoCameraYet`, so a later restart keeps the player's camera, the follow camera
    // included.
    if (replayCameraIndex == NoCameraYet && important != cameras.end())
        replayCameraIndex = static_cast<int>(important - cameras.begin());
    SetReplayCamera(replayCameraIndex);
}

void Level_Replay::RunReplay(bool running) {
    if (replayFrames.empty()) return;
    Time::SetScale(running ? 1 : 0);
    ActiveAircraft->ReplayPauseChanged(!running);
}

void Level_Replay::StartReplay() {
    RunReplay(true);
}

void Level_Replay::PlayPauseReplay() {
    // A time scale other than 1 counts as paused, and the call then resumes at normal speed.
    if (Master::Replay) RunReplay(Time::Scale() != 1);
}

void Level_Replay::StopReplay() {
    if (Master::Replay) RunReplay(false);
}

void Level_Replay::SetReplayCamera(int index) {
    // Switching them all off first leaves at most one replay camera enabled.
    for (const auto& camera : replayCameras)
        if (camera) camera->SetEnabled(false);
    const bool exists = index >= 0 && index < std::ssize(replayCameras) && replayCameras[index];
    // An index out of range or a camera that is gone becomes `FollowCamera`, which also turns
    // `NoCameraYet` into a real choice.
    replayCameraIndex = exists ? index : FollowCamera;
    if (exists) replayCameras[index]->SetEnabled(true);
    else UseFollowCamera();
    InputManager::ActiveInputManager->ResetView(true);
}

void Level_Replay::UseFollowCamera() {
    MainCamera->AttachTo(*CameraGroup);
    // The local pose is relative to the parent, so it is cleared after attaching; the camera then
    // sits exactly on `CameraGroup`.
    MainCamera->SetLocalPosition({});
    MainCamera->SetLocalRotation({});
    Camera& camera = *MainCamera->Get<Camera>();
    camera.FieldOfView = 60;
    camera.NearClip = 0.5f;
    camera.Layers = Manager::instance->MainCameraFullMask;
    AircraftCamera->SetActive(false);
    FollowCameraChosen.Raise();
}

void Level_Replay::NextReplayCamera() {
    if (replayFrames.empty()) return;
    // Both negative indices start the search at 0. The search does not wrap: after the last usable
    // camera comes the follow camera, and the next call begins at 0 again.
    for (int index = std::max(replayCameraIndex + 1, 0); index < std::ssize(replayCameras); ++index)
        if (replayCameras[index] && CanFilm(*replayCameras[index])) return SetReplayCamera(index);
    SetReplayCamera(FollowCamera);
}

Vec3 Level_Replay::AircraftPositionIn(const ReplayFrame& frame) const {
    // `at` throws for an object without a record, so the aircraft must have been recorded in the
    // frame.
    return frame.ObjectFrames.at(&ActiveAircraft->Object())->Position;
}

bool Level_Replay::CanFilm(const ReplayCamera& camera) const {
    const Vec3 end = AircraftPositionIn(*replayFrames.back());
    // `AlwaysInclude` waives the limit on distance only; the line of sight is still tested below.
    if (!camera.AlwaysInclude && Distance(camera.LensFor(end), end) >= CameraReach) return false;
    // Those that travel with the aircraft are judged from where they will be, not from where they were left.
    const Vec3 now = AircraftPositionIn(*replayFrames.at(replayIndex));
    const Vec3 lens = camera.LensFor(now);
    const Vec3 sightLine = now - lens;
    return Length(sightLine) < CameraCloseUp ||
           !Physics::Raycast({lens, sightLine}, Length(sightLine), ReplayCamera::Obstacles);
}

void Level_Replay::ResetCameraCinema() {
    // The cast gives null for the follow camera and for the other kinds of camera, which makes the
    // call do nothing.
    if (auto* camera = dynamic_cast<ReplayCameraDynamic*>(ActiveReplayCamera())) camera->Reset();
}

void Level_Replay::ResetReplay() {
    // `replayIndex` is left as it was, so `InitReplay` must place it again before a new recording
    // is played.
    replayFrames.clear();
}

} // namespace torvane
