/*
 * Cuts one long text into airport layouts and turns a chosen one into a definition. The
 * constructor only finds where each layout begins and stores views by ident, so the text must stay
 * in place and unchanged afterwards. Get reads the stored view line by line into a fresh
 * definition and gives up at the first line that fails.
 */
#include "airports/KAirportCompactDatabase.h"

#include "engine/core/Log.h"
#include "world/TableLine.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr std::string_view LayoutStart = "airport ";
constexpr std::string_view NextLayoutStart = "\nairport ";

// Takes x and z in pairs to the end of the line; an odd count fails, while no points at all count
// as read.
bool ReadPath(TableLine& line, std::vector<Vec3>& path) {
    for (Vec3 point; !line.AtEnd(); path.push_back(point))
        if (!line.Read(point.x, point.z)) return false;
    return true;
}

// False for an unknown kind as well as for missing or bad values. An entry already appended then
// stays in the layout, which Get discards.
bool ReadLine(TableLine line, KAirportCompactDefinition& layout) {
    std::string kind;
    line.Read(kind);
    if (kind == "airport")
        return line.Read(layout.AirportName, layout.AirportLatLon.x, layout.AirportLatLon.y, layout.AirportElevation);
    if (kind == "base") return ReadPath(line, layout.basePoints);
    if (kind == "runway") {
        auto& runway = layout.runways.emplace_back();
        return line.Read(runway.low_Ident, runway.high_Ident, runway.lenght, runway.width, runway.orientation,
                         runway.offset.x, runway.offset.y);
    }
    if (kind == "apron") return ReadPath(line, layout.taxis.emplace_back(KAirportDesignerTaxiTypeEnum::Free).path);
    if (kind == "taxiway") {
        auto& taxiway = layout.taxis.emplace_back(KAirportDesignerTaxiTypeEnum::Join);
        return line.Read(taxiway.width) && ReadPath(line, taxiway.path);
    }
    if (kind == "building") {
        // The three building lists grow together, so one index finds a building's code, heading
        // and position.
        Vec3& position = layout.buildingsPositions.emplace_back();
        return line.Read(layout.buildings.emplace_back(), layout.buildingsRotation.emplace_back(), position.x,
                         position.z);
    }
    return false;
}

} // namespace

KAirportCompactDatabase::KAirportCompactDatabase(std::string layouts, std::string file)
    : text(std::move(layouts)), file(std::move(file)) {
    for (std::string_view rest = text; rest.starts_with(LayoutStart);) {
        const std::size_t next = rest.find(NextLayoutStart);
        // The + 1 keeps the line break with the layout it ends, so the rest starts with "airport "
        // again, as the loop's test needs.
        const std::string_view layout = next == std::string_view::npos ? rest : rest.substr(0, next + 1);
        const std::string_view heading = layout.substr(LayoutStart.size());
        layoutsByIdent.try_emplace(heading.substr(0, heading.find(' ')), layout);
        rest.remove_prefix(layout.size());
    }
}

std::optional<KAirportCompactDefinition> KAirportCompactDatabase::Get(std::string_view airport) const {
    const auto found = layoutsByIdent.find(airport);
    if (found == layoutsByIdent.end()) return std::nullopt;

    // Every base stands a little proud of the terrain, and its skirt closes the gap.
    KAirportCompactDefinition layout = {.name = std::string(airport), .AirportBaseIs3d = true};
    for (const std::string_view line : Text::Split(Text::Trim(found->second), '\n')) {
        if (ReadLine(TableLine(line, ' '), layout)) continue;
        const auto number = 1 + std::count(text.data(), line.data(), '\n');
        Log::Error("{}:{}: the layout of {} has a line that cannot be read, too short or not numbers where they "
                   "belong: \"{}\"; the airport has no layout",
                   file, number, airport, line);
        return std::nullopt;
    }
    return layout;
}

} // namespace torvane
