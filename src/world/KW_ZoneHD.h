#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// A piece of hand-made terrain that takes the place of the streamed tiles while the aircraft is near. It is left
/// farther out than it is entered, so that flying along its rim does not load it over and over.
struct KW_ZoneHD {
    std::string ID;
    float Latitude = 0;
    float Longitude = 0;
    int Parts = 25;          ///< Pieces of terrain.
    float RangeIn = 40'000;  ///< Metres.
    float RangeOut = 45'000; ///< Metres.

    /// The zone around an airport; throws `std::invalid_argument` for an unknown ident.
    static KW_ZoneHD Around(std::string_view airportIdent);

    bool CheckIn(float latitude, float longitude) const;
    bool CheckOut(float latitude, float longitude) const;
};

} // namespace torvane
