#pragma once

#include "aircraft/replay/ReplayObject.h"

namespace torvane {

/// A volcano. It erupts at random through the particle systems below it, destroying an aircraft that is close, and its
/// ash stops the engines of one that lingers nearby.
class ExplosionRandomTime : public ReplayObject {
public:
    static constexpr float BlastRadius = 500, AshRadius = 3000; ///< m

    float MinElapsed = 1, MaxElapsed = 15; ///< Seconds between eruptions.
    float FailureTime = 20;                ///< Seconds that the engines can still stand the ash.

    void OnStart() override;
    void OnFrame(float dt) override;

    void Explosion();
    void failure();

    void InitReplay(const ObjectFrame& /*frame*/) override { CancelAllCalls(); }
    void SetReplayFrame(const ObjectFrame& frame) override;

private:
    void ScheduleExplosion();

    bool didfailure = false;
};

} // namespace torvane
