#pragma once

#include "Airport.h"

namespace torvane::baker {

/// Gives every airport taxiways, aprons, buildings and a base, worked out from its runways and varied by its ident
/// and size. An airport whose ground would overlap that of one earlier in the list is dropped.
void LayOutAirports(std::vector<Airport>& airports);

} // namespace torvane::baker
