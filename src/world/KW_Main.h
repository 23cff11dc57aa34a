#pragma once

#include "navigation/KW_FlightPlan.h"
#include "world/KW_Airport.h"
#include "world/KW_Building.h"
#include "world/KW_City.h"
#include "world/KW_ZoneHD.h"

#include <memory>
#include <vector>

namespace torvane {

/// The world database: filled once from the tables under `assets/kworld/` and the stored settings, then only read,
/// except that the weather reports are reloaded after a download. A missing table is empty; a bad line is skipped.
namespace KW_Main {

/// The stored setting that holds the weather reports, one a line.
constexpr std::string_view WeatherReportsKey = "airportmetars";

inline bool initialized = false;
inline std::vector<KW_City> Cities; ///< Largest first.
inline std::vector<std::shared_ptr<KW_Airport>> Airports;
inline std::vector<KW_Building> Buildings;
inline std::vector<KW_Weather> Weathers; ///< The reports that belong to an airport.
inline std::vector<KW_ZoneHD> ZoneHDs;   ///< None is shipped.
inline KW_FlightPlan UserFlightPlan;
inline KW_FlightPlan& FlightPlan = UserFlightPlan; ///< The plan in use.

/// Does nothing once `initialized`.
void Init();
/// A fresh list, read from the table.
std::vector<KW_City> LoadCities();
/// These two read their tables on the first call and give the same lists from then on.
const std::vector<std::shared_ptr<KW_Airport>>& LoadAirports();
const std::vector<KW_Building>& LoadBuildings();
/// No high-detail zone is defined, so this leaves none.
void LoadZoneHDs();
/// Gives each airport its report from the stored setting, which the shipped snapshot seeds. An airport without one
/// keeps the weather that it has, or gets a random one.
void LoadWeathers();

/// Null when no airport has exactly this ident. Works before `Init`.
std::shared_ptr<KW_Airport> getAirport(std::string_view airportIdent);
/// New records, read from one quadro's file; none where it has no file.
std::vector<std::shared_ptr<KW_Waypoint>> LoadWaypoints(int quadroX, int quadroY);

/// Great-circle distance in metres.
float Distance(float lat1, float lon1, float lat2, float lon2);

} // namespace KW_Main

} // namespace torvane
