#pragma once

#include "engine/core/Event.h"
#include "levels/Level.h"

#include <deque>

namespace torvane {

class ReplayCamera;
struct ReplayFrame;

/// A level that records the last minutes of its flight and can play them back afterwards, through a choice of the
/// scene's replay cameras.
class Level_Replay : public Level {
public:
    static constexpr int FrameCapacity = 2700;
    static constexpr int StartPoints = 5;
    /// The camera index of the recorded chase view.
    static constexpr int FollowCamera = -1;

    /// Playback reached the last frame, went back to the first, and stands still.
    static inline Event<> ReplayEnded;
    /// The follow camera took over; the others announce themselves.
    static inline Event<> FollowCameraChosen;

    Level_Replay();
    ~Level_Replay() override;

    void OnStep(float dt) override;

    int ReplayFrameCount() const;
    /// The frame being shown.
    int ReplayIndex() const { return replayIndex; }
    /// The first frame of a start point, which divide the recording in equal parts.
    int StartFrame(int point) const;
    /// Seconds into the recording at which a start point begins.
    float StartTime(int point) const;
    /// The start point whose part of the recording holds a fraction of it, 0..1.
    static int StartPointAt(float along);
    /// Null while the follow camera shows.
    ReplayCamera* ActiveReplayCamera() const;

    /// Goes to one of the start points, with time stopped.
    void InitReplay(int index) override;
    void StartReplay() override;
    void PlayPauseReplay() override;
    void StopReplay() override;
    void SetReplayCamera(int index) override;
    void NextReplayCamera() override;
    void ResetCameraCinema() override;
    /// Discards the recording.
    void ResetReplay() override;

private:
    static constexpr int NoCameraYet = -2;

    void Record();
    void PlayBack(float dt);
    void RunReplay(bool running);
    void UseFollowCamera();
    Vec3 AircraftPositionIn(const ReplayFrame& frame) const;
    bool CanFilm(const ReplayCamera& camera) const;

    std::deque<std::unique_ptr<ReplayFrame>> replayFrames; ///< Oldest first.
    float lastFrame = 0;
    int replayIndex = 0;
    float sinceReplayFrame = 0;
    std::vector<Handle<ReplayCamera>> replayCameras;
    int replayCameraIndex = NoCameraYet;
};

} // namespace torvane
