/*
 * Puts a zone on an airport's coordinates and compares the distance from that centre with the two
 * ranges.
 */
#include "world/KW_ZoneHD.h"

#include "world/KW_Main.h"

#include <fmt/format.h>

#include <stdexcept>

namespace torvane {

KW_ZoneHD KW_ZoneHD::Around(std::string_view airportIdent) {
    const auto airport = KW_Main::getAirport(airportIdent);
    if (!airport) throw std::invalid_argument(fmt::format("No airport {} to put a zone around", airportIdent));
    return {.ID = airport->Ident + "_HD", .Latitude = airport->Latitude, .Longitude = airport->Longitude};
}

// At 42 km, with the default ranges, this and CheckOut are both false, so a caller must remember
// whether it is inside.
bool KW_ZoneHD::CheckIn(float latitude, float longitude) const {
    return KW_Main::Distance(latitude, longitude, Latitude, Longitude) < RangeIn;
}

bool KW_ZoneHD::CheckOut(float latitude, float longitude) const {
    return KW_Main::Distance(latitude, longitude, Latitude, Longitude) > RangeOut;
}

} // namespace torvane
