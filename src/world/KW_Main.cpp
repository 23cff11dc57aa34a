/*
 * Loads the world tables into shared lists and answers lookups from them. Init fills everything
 * once, airports before the weather that is attached to them, and the user's flight plan last.
 * Airports can also be looked up earlier, since getAirport loads their table itself. Waypoints are
 * not kept here: each call reads its quadro's file anew.
 */
#include "world/KW_Main.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "world/TableLine.h"

namespace torvane::KW_Main {
namespace {

constexpr std::string_view HomeAirport = "LIPX";
constexpr std::string_view ShippedReports = "kworld/data/airportmetars.txt";

/// The keys point into the airports' own idents.
std::unordered_map<std::string_view, std::shared_ptr<KW_Airport>> airportsByIdent;

// Record needs a static Parse that returns an optional; rows keep the order of the table.
template <class Record>
std::vector<Record> LoadTable(std::string_view asset) {
    std::vector<Record> records;
    if (!Assets::Exists(asset)) return records;
    TableLine::ForEach(Assets::Read(asset), [&](std::string_view line) {
        if (std::optional<Record> record = Record::Parse(line)) records.push_back(std::move(*record));
        else Log::Warning("{}: skipped the malformed line \"{}\"", asset, line);
    });
    return records;
}

// A plan without targets, as on a first run, starts with the home airport and is stored at once.
void LoadUserFlightPlan() {
    UserFlightPlan.Reset();
    UserFlightPlan.LoadData();
    if (!UserFlightPlan.targets.empty()) return;
    UserFlightPlan.AddTarget(getAirport(HomeAirport));
    UserFlightPlan.SaveData();
}

} // namespace

void Init() {
    if (initialized) return;
    Cities = LoadCities();
    LoadAirports();
    Buildings.clear();
    LoadBuildings();
    LoadWeathers();
    LoadZoneHDs();
    LoadUserFlightPlan();
    initialized = true;
}

std::vector<KW_City> LoadCities() {
    return LoadTable<KW_City>("kworld/data/cities.txt");
}

// The list holds shared pointers, so its growth does not move the airports and the map's keys stay
// valid. For the same reason an airport's Ident must not change after loading. When two rows share
// an ident, both are listed but lookups find the first.
const std::vector<std::shared_ptr<KW_Airport>>& LoadAirports() {
    if (!Airports.empty()) return Airports;
    airportsByIdent.clear();
    for (KW_Airport& record : LoadTable<KW_Airport>("kworld/data/airports.txt")) {
        const auto& airport = Airports.emplace_back(std::make_shared<KW_Airport>(std::move(record)));
        airportsByIdent.try_emplace(airport->Ident, airport);
    }
    return Airports;
}

const std::vector<KW_Building>& LoadBuildings() {
    if (Buildings.empty()) Buildings = LoadTable<KW_Building>("kworld/data/buildings.txt");
    return Buildings;
}

void LoadZoneHDs() {
    ZoneHDs.clear();
}

void LoadWeathers() {
    // Seeds the setting only when it is absent, so that stored reports are not overwritten by the
    // shipped ones.
    if (!Settings::Has(WeatherReportsKey) && Assets::Exists(ShippedReports))
        Settings::SetString(WeatherReportsKey, Assets::Read(ShippedReports));

    Weathers.clear();
    TableLine::ForEach(Settings::GetString(WeatherReportsKey), [](std::string_view report) {
        // A report starts with its airport's ident, so "LIPX 121150Z" belongs to LIPX. Reports for
        // unknown airports are dropped. The airport gets its own copy, which survives the clearing
        // of Weathers on the next load.
        if (const auto airport = getAirport(report.substr(0, report.find(' '))))
            airport->CurrentWeather = Weathers.emplace_back(airport->Latitude, airport->Longitude, Text::Trim(report));
    });
    for (const auto& airport : Airports)
        if (!airport->CurrentWeather) airport->CurrentWeather = KW_Weather::GetRandom();
}

std::shared_ptr<KW_Airport> getAirport(std::string_view airportIdent) {
    LoadAirports();
    const auto found = airportsByIdent.find(airportIdent);
    return found != airportsByIdent.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<KW_Waypoint>> LoadWaypoints(int quadroX, int quadroY) {
    Log::Info("LoadWaypoints {} {}", quadroX, quadroY);
    // Both numbers are padded to two digits: quadro 7, 33 reads waypoint_07_33.txt.
    const std::string asset = fmt::format("kworld/waypoints/waypoint_{:02}_{:02}.txt", quadroX, quadroY);
    std::vector<std::shared_ptr<KW_Waypoint>> waypoints;
    if (!Assets::Exists(asset)) return waypoints;
    TableLine::ForEach(Assets::Read(asset), [&](std::string_view line) {
        waypoints.push_back(std::make_shared<KW_Waypoint>(KW_Waypoint::Parse(Text::Trim(line))));
    });
    return waypoints;
}

float Distance(float lat1, float lon1, float lat2, float lon2) {
    // The constructor takes the longitude first, hence the swapped arguments.
    return (KW_Coordinate(lon1, lat1) - KW_Coordinate(lon2, lat2)) * 1000;
}

} // namespace torvane::KW_Main
