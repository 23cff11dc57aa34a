#pragma once

#include "aircraft/replay/ReplayObject.h"

namespace torvane {

class Aircraft;
class Collider;

/// The tanker that a pilot calls up in the real world. It announces itself, runs the refuelling, and leaves.
class E767KW : public ReplayObject {
public:
    float Speed = 118; ///< m/s
    Handle<Collider> RefuelTrigger;
    float timeLimitLeft = 300; ///< Seconds that it waits for the player.
    float refuelingLeft = 12;
    float refueledLeft = 10; ///< Seconds that it stays afterwards.

    void OnCreate() override;
    void OnStep(float dt) override;
    void OnDisable() override;

    /// The probe is in the basket.
    void StartRefueling();

private:
    void Serve(Aircraft& aircraft, float dt);
    void Leave();

    bool prepared = false, refueling = false, refueled = false;
};

} // namespace torvane
