#pragma once

#include "aircraft/Aircraft.h"

namespace torvane {

/// An aircraft that sweeps its wings on command, which changes its drag and its response.
class SwingWingAircraft : public Aircraft {
public:
    float WingAngle = -40; ///< Fully swept.

    // What a sweep sets as it starts, swept back and spread. The flap table then takes the stall speed back.

    static constexpr float SweptStallSpeed = 80, SpreadStallSpeed = 70;       ///< m/s
    static constexpr float SweptDragFactor = 1, SpreadDragFactor = 1.2f;      ///< Multiply the drag with the flaps out.
    static constexpr float SweptSpeedFactor = 0.9f, SpreadSpeedFactor = 0.8f; ///< Both rates.
    static constexpr float SweepRate = 10;                                    ///< Degrees a second.

    void OnStep(float dt) override;
    /// Sweeps back.
    void AnimWingsDown() override { StartSweep(true); }
    /// Spreads.
    void AnimWingsUp() override { StartSweep(false); }

private:
    void StartSweep(bool back);
    void FinishSweep(bool back);

    bool moving = false;
};

class Aircraft_F14 : public SwingWingAircraft {};
class Aircraft_TORNADO : public SwingWingAircraft {};

} // namespace torvane
