/*
 * Reads a landmark's template name and position from a table row, and logs each one read.
 */
#include "world/KW_Building.h"

#include "engine/core/Log.h"
#include "world/TableLine.h"

namespace torvane {

std::optional<KW_Building> KW_Building::Parse(std::string_view line) {
    KW_Building building;
    if (!TableLine(line).Read(building.ResourceName, building.Latitude, building.Longitude)) return std::nullopt;
    // The qualified call logs the coordinates alone, without this class's own text.
    Log::Info("{}", building.KW_Coordinate::ToString());
    return building;
}

std::string KW_Building::ToString() const {
    return fmt::format("[KW_Building] {} {} {}", ResourceName, Latitude, Longitude);
}

} // namespace torvane
