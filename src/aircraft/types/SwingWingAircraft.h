#pragma once

#include "aircraft/Aircraft.h"

namespace torvane {

/// An aircraft that sweeps its wings on command, which changes its drag and its response.
class SwingWingAircraft : public Aircraft {
public:
    float WingAngle = -40; ///< Fully swept.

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
