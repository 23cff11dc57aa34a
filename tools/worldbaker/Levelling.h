#pragma once

#include "Airport.h"
#include "Relief.h"

namespace torvane::baker {

/// Makes the ground under and around every airport level, dry and free of the terrain's noise, and sets each
/// airport's `Level`. Airports whose level ground touches share one level.
void LevelAirports(Relief& relief, std::vector<Airport>& airports);

} // namespace torvane::baker
