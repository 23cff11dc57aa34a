#pragma once

#include "Airport.h"
#include "Sources.h"

namespace torvane::baker {

void WriteAirportTable(const std::vector<Airport>& airports, const Path& file);
void WriteLayouts(const std::vector<Airport>& airports, const Path& file);
/// Keeps the reports of the given airports only.
void WriteWeatherReports(const Sources& sources, const std::vector<Airport>& airports, const Path& file);
/// One table for each quadro that has beacons or fixes.
void WriteWaypoints(const Sources& sources, const Path& folder);

} // namespace torvane::baker
