/*
 * Writes the text tables: airports, their layouts, weather reports and waypoints. Each writer
 * gathers its whole text in memory before it writes anything, so input that throws on the way
 * leaves the old output alone. Airports are written in the order given, which the caller decides.
 */
#include "Tables.h"

#include "Relief.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace torvane::baker {
namespace {

/// The game hangs an airport from a point this far below the terrain's level 0.
constexpr double AnchorDepth = 0.1;
/// Metres by which a base stands proud of the terrain, so that wheels and the eye always meet the base first.
constexpr double BaseClearance = 0.5;

// Each point brings its own leading space, so callers put none before it, and an empty line adds
// nothing. With one decimal, (1.26, 3) becomes " 1.3 3.0".
std::string Format(const Line& line, int decimals) {
    std::string text;
    for (const Point point : line) text += fmt::format(" {:.{}f} {:.{}f}", point.x, decimals, point.y, decimals);
    return text;
}

std::string FormatLayout(const Airport& airport) {
    const Layout& layout = airport.Layout;
    // Metres from level 0, not from the sea: level 30 gives 30 / 255 * 9809.596 = 1154.07, and
    // 1154.67 with the anchor's depth and the clearance.
    const double elevation = airport.Level / 255.0 * Ground::HeightRange + AnchorDepth + BaseClearance;
    std::string text =
        fmt::format("airport {} {:.4f} {:.4f} {:.2f}\nbase{}\n", airport.Ident, airport.Reference.Latitude,
                    airport.Reference.Longitude, elevation, Format(layout.Base, 0));
    for (const Runway& runway : airport.Runways) {
        text += fmt::format("runway {} {} {} {} {:.2f}{}\n", runway.LowIdent, runway.HighIdent, runway.Length,
                            runway.Width, runway.Heading, Format({runway.Centre}, 1));
    }
    for (const Line& apron : layout.Aprons) text += fmt::format("apron{}\n", Format(apron, 0));
    for (const Line& taxiway : layout.Taxiways)
        text += fmt::format("taxiway {}{}\n", layout.TaxiwayWidth, Format(taxiway, 0));
    for (const Building& building : layout.Buildings)
        text += fmt::format("building {} {:.1f}{}\n", building.Code, building.Heading, Format({building.Position}, 1));
    return text;
}

} // namespace

// Each airport must have a runway, as the first one gives the heading and length. Numbers count
// from 1 in the order given, so sorting the airports differently renumbers them.
void WriteAirportTable(const std::vector<Airport>& airports, const Path& file) {
    std::string table;
    int number = 0;
    for (const Airport& airport : airports) {
        const Runway& main = airport.Runways.front();
        table += fmt::format("{};{};{};{:.4f};{:.4f};{};{};{};{:.0f};{}\n", ++number, airport.Ident, airport.Name,
                             airport.Reference.Latitude, airport.Reference.Longitude, airport.Continent,
                             airport.Country, airport.City, main.Heading, main.Length);
    }
    WriteText(file, table);
}

void WriteLayouts(const std::vector<Airport>& airports, const Path& file) {
    std::string text;
    for (const Airport& airport : airports) text += FormatLayout(airport);
    WriteText(file, text);
}

void WriteWeatherReports(const Sources& sources, const std::vector<Airport>& airports, const Path& file) {
    std::set<std::string> idents;
    for (const Airport& airport : airports) idents.insert(airport.Ident);
    std::string reports;
    // The ident is the text before the first space, or the whole line if there is none.
    for (const std::string& report : ReadLines(sources.WeatherReports()))
        if (idents.contains(report.substr(0, report.find(' ')))) reports += report + '\n';
    WriteText(file, reports);
}

void WriteWaypoints(const Sources& sources, const Path& folder) {
    // A kind that is not listed here makes the lookup below throw, which ends the bake.
    static const std::map<std::string, char> typeCodes = {
        {"FIX", 'B'}, {"NDB", '4'}, {"VOR", 'E'}, {"VOR-DME", '5'}, {"VORTAC", 'A'}};
    std::map<std::string, std::string> tables;
    for (const auto& row : ReadCsv(sources.Waypoints())) {
        const Place place = {std::stod(row.at(2)), std::stod(row.at(3))};
        if (std::abs(place.Latitude) > HighestLatitude) continue;
        const glm::ivec2 quadro = ToPixel(place) / double(QuadroSize);
        // The remainder brings a place on the grid's far edge, where the column equals
        // QuadroColumns, round to column 0.
        tables[fmt::format("waypoint_{:02}_{:02}.txt", quadro.x % QuadroColumns, quadro.y)] +=
            fmt::format("{};{};{};{}\n", place.Latitude, place.Longitude, typeCodes.at(row[0]), TableField(row[1]));
    }
    // Clears out tables of quadros that no longer have any waypoints. It comes after the reading,
    // so a bad row throws while the old tables still stand.
    std::filesystem::remove_all(folder);
    for (const auto& [name, table] : tables) WriteText(folder / name, table);
}

} // namespace torvane::baker
