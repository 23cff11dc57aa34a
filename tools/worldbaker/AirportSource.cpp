/*
 * Reads airports from an SQLite database, one row per runway, and keeps those fit for use. Rows
 * are folded into airports as they arrive, which relies on the query's order, and runway ends
 * become metres around the airport's reference point. Then implausible and repeated runways go,
 * followed by airports whose longest runway is too short, and the rest get the name of a city.
 * Columns are read through a cursor, so the reads must follow the order of the SELECT list.
 */
#include "AirportSource.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <memory>
#include <regex>

namespace torvane::baker {
namespace {

constexpr double MetresPerFoot = 0.3048;
constexpr double ShortestMainRunway = 1500;
constexpr double ShortestRunway = 800;
constexpr double LongestRunway = 5600;
/// Metres from the reference point beyond which a runway's coordinates are a mistake in the source.
constexpr double FarthestRunway = 6500;

// The ends of a runway are found by number: runway 12 has its low end at 121 and its high end at
// 122, and a runway lacking either yields no row. Sorting by ident keeps an airport's rows
// together, as `QueryAirports` needs.
constexpr const char* Query = R"(
    SELECT a.icao, a.name, a.country, a.country_code, a.city, a.latitude, a.longitude, a.elevation_ft,
           a.type = 'large_airport' AS large, r.width_ft,
           low.ident, low.latitude_deg, low.longitude_deg, high.ident, high.latitude_deg, high.longitude_deg
    FROM airports a
    JOIN runways r ON r.airport_id = a.id
    JOIN runway_ends low ON low.id = r.id * 10 + 1
    JOIN runway_ends high ON high.id = r.id * 10 + 2
    WHERE a.type IN ('large_airport', 'medium_airport') AND a.icao GLOB '[A-Z][A-Z][A-Z][A-Z]'
      AND abs(a.latitude) < 75 AND r.surface <> 'water' AND low.ident NOT GLOB '*[HW]*'
    ORDER BY large DESC, a.icao, r.id)";

/// Reads the columns of the query's current row from left to right.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement(statement) {}

    double Number() { return sqlite3_column_double(statement, column++); }
    // Braces evaluate from left to right, so latitude is read before longitude; function arguments
    // would not promise that order.
    Place Coordinates() { return {Number(), Number()}; }
    std::string Text() {
        const unsigned char* text = sqlite3_column_text(statement, column++);
        return text ? TableField(reinterpret_cast<const char*>(text)) : "";
    }

private:
    sqlite3_stmt* statement;
    int column = 0;
};

std::map<std::string, std::string> ReadContinentsByCountry(const Path& file) {
    static const std::map<std::string, std::string> names = {
        {"AF", "Africa"},        {"AN", "Antarctica"}, {"AS", "Asia"},         {"EU", "Europe"},
        {"NA", "North America"}, {"OC", "Oceania"},    {"SA", "South America"}};
    std::map<std::string, std::string> continents;
    // A continent code outside the table makes `at` throw.
    for (const YAML::Node& country : YAML::LoadFile(file))
        continents[country["code"].Scalar()] = names.at(country["continent"].Scalar());
    return continents;
}

/// Two digits and perhaps a letter: the published designator where it has that form, else one made from the heading.
std::string Designator(const std::string& published, double heading) {
    // The lookahead refuses a third digit, so "360" falls through to the heading, while "9L"
    // becomes "09L".
    static const std::regex form("(0?[1-9]|[12][0-9]|3[0-6])(?![0-9])([LCR]?).*");
    if (std::smatch match; std::regex_match(published, match, form))
        return fmt::format("{:0>2}{}", match.str(1), match.str(2));
    // Adding 35 and then 1 around the modulo gives 1 to 36, never 0: heading 4 rounds to 0 and
    // gives 36, heading 94 gives 09. Headings past 360 wrap too.
    return fmt::format("{:02}", (std::lround(heading / 10) + 35) % 36 + 1);
}

Runway ReadRunway(Row& row, Place reference) {
    const double width = row.Number() * MetresPerFoot;
    const std::string lowIdent = row.Text();
    const Point low = MetresFrom(reference, row.Coordinates());
    const std::string highIdent = row.Text();
    const Point high = MetresFrom(reference, row.Coordinates());

    double heading = std::fmod(glm::degrees(std::atan2(high.x - low.x, high.y - low.y)) + 360, 360);
    // A low end marked 09 on a computed heading of 270 differs by 180, so the ends are swapped.
    // `remainder` handles north: 36 against heading 2 differs by only 2. An unusable ident is
    // replaced by one made from the heading itself, so it never counts as swapped.
    const bool endsSwapped =
        std::abs(std::remainder(heading - 10 * std::stoi(Designator(lowIdent, heading)), 360)) > 120;
    if (endsSwapped) heading = std::fmod(heading + 180, 360);
    // Centre and length are the same from either end, so a swap changes only the heading. A width
    // under 15 m, including a missing one read as 0, becomes 45; 60 ft is 18 m and is raised to
    // 23.
    return {.Centre = (low + high) / 2.0,
            .Heading = heading,
            .Length = std::round(glm::distance(low, high)),
            .Width = width < 15 ? 45 : std::clamp(std::round(width), 23.0, 61.0),
            .LowIdent = Designator(lowIdent, heading),
            .HighIdent = Designator(highIdent, heading + 180)};
}

/// Whether `other` runs along on top of `runway`, as a grass strip or an outdated record may.
bool LiesOn(const Runway& base, const Runway& other) {
    const Point offset = other.Centre - base.Centre;
    // The first product is the sine of the angle between the two, so they must be parallel within
    // about 6 degrees, in either direction. Two 45 m runways then clash when their centre lines
    // are under 70 m apart and their lengths overlap.
    return std::abs(glm::dot(base.Forward(), other.Right())) < 0.1 &&
           std::abs(glm::dot(offset, base.Right())) < (base.Width + other.Width) / 2 + 25 &&
           std::abs(glm::dot(offset, base.Forward())) < (base.Length + other.Length) / 2;
}

void KeepSoundRunways(Airport& airport) {
    // Longest first, so that of two repeated runways the longer stays, and the front one is the
    // main runway.
    std::ranges::stable_sort(airport.Runways, std::greater(), &Runway::Length);
    std::vector<Runway> kept;
    for (const Runway& runway : airport.Runways) {
        const bool plausible = runway.Length >= ShortestRunway && runway.Length <= LongestRunway &&
                               glm::length(runway.Centre) <= FarthestRunway;
        const bool repeated = std::ranges::any_of(
            kept, [&](const Runway& longer) { return longer.LowIdent == runway.LowIdent || LiesOn(longer, runway); });
        // Implausible runways never enter `kept`, so they cannot push out a good one that they
        // overlap.
        if (plausible && !repeated) kept.push_back(runway);
    }
    airport.Runways = kept;
}

/// The source often gives the village at the airport's gate; a nearby city in the airport's own name says more.
std::string CityServed(const Airport& airport, const std::vector<City>& cities) {
    constexpr double Nearby = 60'000;
    const auto distance = [&](const City& city) { return glm::length(MetresFrom(airport.Reference, city.Centre)); };
    for (const City& city : cities)
        if (airport.Name.starts_with(city.Name) && distance(city) < Nearby) return city.Name;
    // The nearest city stands in for a missing name, which needs `cities` not to be empty.
    if (airport.City.empty()) return std::ranges::min(cities, {}, distance).Name;
    // Cuts at the first " (" or comma; with neither, both finds give `npos` and the whole name
    // stays.
    return airport.City.substr(0, std::min(airport.City.find(" ("), airport.City.find(',')));
}

std::vector<Airport> QueryAirports(const Sources& sources) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(sources.Airports().c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(opened, Query, -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sources.Airports().string() + ": " + sqlite3_errmsg(opened));
    // Declared after the database so that it is finalized first; SQLite refuses to close a
    // connection with a live statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    auto continents = ReadContinentsByCountry(sources.Countries());
    std::vector<Airport> airports;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        Row row(prepared);
        // Designated initialisers run in order, which keeps these reads in step with the columns.
        Airport airport = {.Ident = row.Text(), .Name = row.Text(), .Country = row.Text()};
        airport.Continent = continents[row.Text()];
        airport.City = row.Text();
        // As many decimals as the table keeps, so that the runways lie where the game will put them.
        airport.Reference = {std::round(row.Number() * 1e4) / 1e4, std::round(row.Number() * 1e4) / 1e4};
        airport.Elevation = row.Number() * MetresPerFoot;
        airport.IsLarge = row.Number() != 0;
        // Later rows of the same airport only add their runway; the copy just read is dropped.
        if (airports.empty() || airports.back().Ident != airport.Ident) airports.push_back(airport);
        airports.back().Runways.push_back(ReadRunway(row, airport.Reference));
    }
    return airports;
}

} // namespace

std::vector<Airport> ReadAirports(const Sources& sources, const std::vector<City>& cities) {
    std::vector<Airport> airports = QueryAirports(sources);
    for (Airport& airport : airports) KeepSoundRunways(airport);
    std::erase_if(airports, [](const Airport& airport) {
        // `front` is the longest runway, since `KeepSoundRunways` has sorted them, and the empty
        // test must come first.
        return airport.Runways.empty() || airport.Runways.front().Length < ShortestMainRunway;
    });
    for (Airport& airport : airports) airport.City = CityServed(airport, cities);
    return airports;
}

} // namespace torvane::baker
