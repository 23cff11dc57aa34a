/*
 * Reads one city from its table row; the leading number is read only to step past it.
 */
#include "world/KW_City.h"

#include "world/TableLine.h"

namespace torvane {

std::optional<KW_City> KW_City::Parse(std::string_view line) {
    KW_City city;
    std::string number;
    if (!TableLine(line).Read(number, city.Name, city.Latitude, city.Longitude, city.Population)) return std::nullopt;
    return city;
}

} // namespace torvane
