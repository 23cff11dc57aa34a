#pragma once

#include "engine/render/ParticleSystem.h"

namespace torvane {

/// A puff from a tyre as it meets the runway, once for each landing. It sits beside the wheel's collider.
class WheelSmoke : public Behaviour {
public:
    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    Handle<ParticleSystem> smokeParticleSystem;
    float timeLeft = 0;
    bool armed = false;
};

} // namespace torvane
