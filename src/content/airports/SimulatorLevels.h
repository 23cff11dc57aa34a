#pragma once

namespace torvane {

/// The templates of the simulator's levels, "Levels/level6mission01" to "Levels/level6mission04", and of the airport
/// tour "Levels/testairports", which no entry names.
void RegisterSimulatorLevels();

} // namespace torvane
