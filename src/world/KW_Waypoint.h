#pragma once

#include "world/KW_Coordinate.h"

#include <string>
#include <string_view>

namespace torvane {

/// A named place to navigate by: a fix, a beacon, an airport or a point of a route. The database, flight plans and the
/// map share these records through `std::shared_ptr`.
class KW_Waypoint : public KW_Coordinate {
public:
    std::string Ident; ///< What the player sees.
    std::string Type;  ///< A one-character code; see `Description`.
    std::string uid;   ///< Unique within a run.

    KW_Waypoint() = default;
    KW_Waypoint(std::string uid, std::string ident, std::string type, const KW_Coordinate& coordinate)
        : KW_Coordinate(coordinate), Ident(std::move(ident)), Type(std::move(type)), uid(std::move(uid)) {}
    virtual ~KW_Waypoint() = default;

    /// From "latitude;longitude;type;ident". A malformed line is logged, and gives the record as far as it was read.
    static KW_Waypoint Parse(std::string_view line);

    bool isAirport() const { return Type == AirportType; }
    /// Such as "VOR/DME"; "-" for an unknown type.
    std::string_view Description() const;
    /// The map's icon, 1 to 8; 999 for an unknown type.
    int IconId() const;
    /// A line of a waypoint table.
    virtual std::string ToString() const;

protected:
    static constexpr std::string_view AirportType = "X";

    void DeriveUid();
};

} // namespace torvane
