#include "sortie/pilot/TestPilot.h"

#include "levels/Level.h"
#include "levels/steps/FlightSteps.h"

namespace torvane {

void TestPilot::Act(float) {
    const Level& level = *Level::ActiveLevel;
    if (!level.Started) screens.LeaveBriefing();
    else if (dynamic_cast<LevelStep_FreeFlight*>(level.CurrentStep)) screens.LeaveFlight();
}

} // namespace torvane
