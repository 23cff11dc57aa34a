/*
 * Starts a blink once per period for as long as the component is enabled.
 */
#include "navigation/lights/TimeLights.h"

#include "levels/Level.h"

namespace torvane {

void TimeLights::OnEnable() {
    StartRoutine(Cycle());
}

void TimeLights::OnDisable() {
    StopAllRoutines();
}

Routine TimeLights::Cycle() {
    for (;;) {
        // The blink runs beside the cycle, so OnTime does not lengthen the period: by default, one
        // second lit in every two.
        if (Level::ActiveLevel && Level::ActiveLevel->ActiveAircraft) StartRoutine(Blink());
        co_await WaitSeconds(CicleTime);
    }
}

Routine TimeLights::Blink() {
    if (!LightsGroup) LightsGroup = &Object().Child(0);
    LightsGroup->SetActive(LightsOn = true);
    co_await WaitSeconds(OnTime);
    LightsGroup->SetActive(LightsOn = false);
}

} // namespace torvane
