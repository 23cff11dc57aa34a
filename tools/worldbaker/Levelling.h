#pragma once

#include "Airport.h"
#include "Relief.h"
#include "Rivers.h"

namespace torvane::baker {

/// Makes the ground under and around every airport level, dry and free of the terrain's noise, and sets each
/// airport's `Level`. Airports whose level ground touches share one level. A river no higher than the level ground
/// keeps its water and its course: the level ground stops at its bank.
void LevelAirports(Relief& relief, std::vector<Airport>& airports, const RiverPixels& rivers);

} // namespace torvane::baker
