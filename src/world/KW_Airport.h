#pragma once

#include "navigation/KW_Weather.h"
#include "world/KW_Waypoint.h"

#include <optional>

namespace torvane {

/// One airport of the world database. Its runways and buildings are in a `KAirportCompactDefinition`.
class KW_Airport : public KW_Waypoint {
public:
    std::string Name;
    std::string Continent;
    std::string Country;
    std::string City;
    float Lenght = 0;      ///< Of the longest runway, metres.
    float Orientation = 0; ///< Of the longest runway, true degrees.
    /// Never empty once the database has loaded its weather reports.
    std::optional<KW_Weather> CurrentWeather;

    KW_Airport() { Type = AirportType; }

    /// From "number;ident;name;latitude;longitude;continent;country;city;orientation;length"; empty if malformed.
    static std::optional<KW_Airport> Parse(std::string_view line);

    /// "LIPX VERONA ITALY".
    std::string MenuDescription() const;
    std::string ToString() const override;
};

} // namespace torvane
