/*
 * Builds the record of a pin and formats it as text.
 */
#include "map/MapPin.h"

#include <fmt/format.h>

namespace torvane {

// Latitude comes first among the parameters, but the base `KW_Coordinate` is given longitude
// first.
MapPin::MapPin(std::string id, float latitude, float longitude, float angle, float zoomFrom, float zoomTo,
               std::string title, std::string description, std::string resourceName, int level, ForceType force,
               int count, std::shared_ptr<KW_Waypoint> waypoint)
    : KW_Coordinate(longitude, latitude), Id(std::move(id)), Angle(angle), ZoomFrom(zoomFrom), ZoomTo(zoomTo),
      Title(std::move(title)), Description(std::move(description)), ResourceName(std::move(resourceName)), Level(level),
      Force(force), Count(count), Waypoint(std::move(waypoint)) {}

std::string MapPin::ToString() const {
    // The numbered fields take the arguments out of order, so longitude stands before latitude in
    // the brackets.
    return fmt::format("[MapPin:{1} Coordinate=({0}, {2})]", Longitude, Id, Latitude);
}

} // namespace torvane
