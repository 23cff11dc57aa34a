#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// One city of the world database, for the map.
struct KW_City {
    std::string Name;
    int Population = 0;
    float Latitude = 0;
    float Longitude = 0;

    /// From "number;name;latitude;longitude;population"; empty if malformed.
    static std::optional<KW_City> Parse(std::string_view line);
};

} // namespace torvane
