#pragma once

#include "Relief.h"

namespace torvane::baker {

struct City {
    std::string Name;
    Place Centre;
    int Population = 0;
};

/// The inhabited places on the grid, largest first.
std::vector<City> ReadCities(const Sources& sources);

/// Spreads each city over as much land as its population suggests.
void PaintCities(Relief& relief, const std::vector<City>& cities);

void WriteCityTable(const std::vector<City>& cities, const Path& file);

} // namespace torvane::baker
