/*
 * Flies the automatic loops and rolls in two stages: Arm raises a flag when the tilt is extreme,
 * then Fly turns the aircraft a little in each step until the sweep is complete. The flown angle
 * is kept after the end, and that is what stops a held tilt from starting another at once.
 */
#include "aircraft/AircraftAerobatics.h"

#include "engine/scene/SceneObject.h"

namespace torvane {

void AircraftAerobatics::Arm(Vec3 attitude, float speed) {
    const bool fastEnough = speed > MinimumSpeed;
    // Meant for when no loop is under way: with LoopAngle above 0 a held tilt clears Loop, and a
    // tilt back towards level resets the count.
    if (attitude.x < LoopStartPitch && fastEnough) Loop = LoopAngle == 0;
    else if (attitude.x > LoopRearmPitch) LoopAngle = 0;

    // A negative bank is to the right: -90 starts TonneauDx and 90 starts TonneauSx. Both share
    // one angle, so either blocks the other until the bank is under 30.
    if (std::abs(attitude.z) > RollStartBank && fastEnough)
        (attitude.z < 0 ? TonneauDx : TonneauSx) = TonneauAngle == 0;
    else if (std::abs(attitude.z) < RollRearmBank) TonneauAngle = 0;
}

AircraftAerobatics::Flight AircraftAerobatics::Fly(SceneObject& aircraft, float dt) {
    if (Loop) return FlyOne(aircraft, Loop, LoopAngle, LoopRate, LoopSweep, {-LoopRate, 0, 0}, dt);
    if (TonneauDx)
        return FlyOne(aircraft, TonneauDx, TonneauAngle, RollRate, RollSweep, {-RollPitchRate, 0, -RollRate}, dt);
    if (TonneauSx)
        return FlyOne(aircraft, TonneauSx, TonneauAngle, RollRate, RollSweep, {-RollPitchRate, 0, RollRate}, dt);
    return Flight::None;
}

/// `spin` is in the aircraft's own axes, degrees a second.
AircraftAerobatics::Flight AircraftAerobatics::FlyOne(SceneObject& aircraft, bool& active, float& flown, float rate,
                                                      float sweep, Vec3 spin, float dt) {
    flown += rate * dt;
    aircraft.RotateLocal(spin * dt);
    // A loop lasts about 270 / 120 = 2.25 s and a roll about 350 / 350 = 1 s. `flown` is not reset
    // here; Arm does that.
    if (flown <= sweep) return Flight::Flying;
    active = false;
    return Flight::Finished;
}

} // namespace torvane
