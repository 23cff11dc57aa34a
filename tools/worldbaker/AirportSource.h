#pragma once

#include "Airport.h"
#include "Cities.h"

namespace torvane::baker {

/// The large and medium airports on the grid that have a four-letter ident and a long runway whose ends are known:
/// the large ones first, then by ident. The cities help to say which one each airport serves.
std::vector<Airport> ReadAirports(const Sources& sources, const std::vector<City>& cities);

} // namespace torvane::baker
