#pragma once

#include "engine/core/Maths.h"

namespace torvane {

class SceneObject;

/// The loop and the rolls of the tilt mode: an extreme tilt starts one, which then flies itself through. A part of
/// `Aircraft`, driven by its steering. Angles are degrees and rates degrees a second.
class AircraftAerobatics {
public:
    static constexpr float MinimumSpeed = 110; ///< m/s; slower, no loop or roll starts.

    static constexpr float LoopStartPitch = -75; ///< The tilt that starts a loop: the nose this far up.
    static constexpr float LoopRearmPitch = -30; ///< The tilt back towards level that allows the next loop.
    static constexpr float LoopRate = 120;
    static constexpr float LoopSweep = 270; ///< How far round a loop goes before the pilot has the aircraft back.

    static constexpr float RollStartBank = 85; ///< The bank, either way, that starts a roll.
    static constexpr float RollRearmBank = 30; ///< The bank back towards level that allows the next roll.
    static constexpr float RollRate = 350;
    static constexpr float RollSweep = 350;
    static constexpr float RollPitchRate = 60; ///< The nose rises this fast through a roll.

    enum class Flight {
        None,     ///< No loop or roll is under way.
        Flying,   ///< One is under way.
        Finished, ///< One has ended in this step, and the pilot has the aircraft back.
    };

    bool Loop = false, TonneauDx = false, TonneauSx = false;
    float LoopAngle = 0, TonneauAngle = 0; ///< Flown so far.

    /// Starts a loop or a roll if the tilt asks for `attitude` at `speed` (m/s), once for each time that the device
    /// comes back towards level.
    void Arm(Vec3 attitude, float speed);
    /// Turns `aircraft` through the loop or roll under way.
    Flight Fly(SceneObject& aircraft, float dt);

private:
    static Flight FlyOne(SceneObject& aircraft, bool& active, float& flown, float rate, float sweep, Vec3 spin,
                         float dt);
};

} // namespace torvane
