#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Rolls and pitches a ship in the sea: half-waves to alternate sides, each of a random length and height.
class RollioBeccheggio : public Behaviour {
public:
    /// Of a half-wave, in seconds and degrees; each varies by up to its variation either way.
    float RollTime = 10, RollAngle = 10, RollTimeVariation = 0, RollAngleVariation = 0;
    float BeccTime = 7, BeccAngle = 3, BeccTimeVariation = 2, BeccAngleVariation = 1;

    void OnStart() override;
    void OnStep(float dt) override;

private:
    struct Swing {
        float Time, Angle, TimeVariation, AngleVariation;
        float Duration = 0, Amplitude = 0, Elapsed = 0, Side = 1, Lean = 0;

        void Begin();
        /// The angle after another `dt`.
        float Advance(float dt);
    };
    Swing roll{}, pitch{};
};

} // namespace torvane
