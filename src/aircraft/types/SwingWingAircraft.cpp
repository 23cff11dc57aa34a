/*
 * Moves the wings between spread and swept in two stages. A command switches the stall speed, drag
 * and response at once, then each step turns the wings until they reach their end, where the sweep
 * is closed. WingsState holds the direction in between, so an opposite command midway turns the
 * wings back from where they are.
 */
#include "aircraft/types/SwingWingAircraft.h"

#include "aircraft/Hinge.h"
#include "aircraft/effects/ShadowFollow.h"
#include "controls/InputKeys.h"
#include "engine/audio/AudioSource.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

void SwingWingAircraft::StartSweep(bool back) {
    if (!Master::IsPlayRunning()) return;
    Level::ActiveLevel->Shadow->Get<ShadowFollow>()->ShowSwept(back);
    StallSpeed = back ? SweptStallSpeed : SpreadStallSpeed;
    wingCoefficient = back ? SweptDragFactor : SpreadDragFactor;
    SpeedFactorH = SpeedFactorV = back ? SweptSpeedFactor : SpreadSpeedFactor;
    InputKeys::FitStickKeys(SpeedFactorH, SpeedFactorV);
    WingsState = back ? eGearState::TODOWN : eGearState::TOUP;
    goAudioFlaps->Play();
    moving = true;
}

void SwingWingAircraft::OnStep(float dt) {
    Aircraft::OnStep(dt);
    if (!moving || Master::Replay) return;
    const bool back = WingsState == eGearState::TODOWN;
    const float end = back ? WingAngle : 0;
    // With the default WingAngle, a full sweep of 40 degrees takes 4 seconds at 10 degrees a
    // second.
    SetWings(MoveTowards(WingsAngle, end, SweepRate * dt));
    if (WingsAngle == end) FinishSweep(back);
}

void SwingWingAircraft::FinishSweep(bool back) {
    moving = false;
    WingsState = back ? eGearState::DOWN : eGearState::UP;
    AileronRudder = back;
    for (SceneObject* aileron : {goAileronLeft, goAileronRight}) Deflect(aileron, AxisX, 0);
    SetFlaps(Flaps);
    goAudioFlaps->Stop();
}

} // namespace torvane
