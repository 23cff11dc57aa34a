/*
 * Keeps a flight plan as two lists: the targets that were asked for, and the route points that
 * join them along great circles. AddTarget extends both, halving long legs and using real
 * waypoints near the midpoints where it can. Only the targets' idents are saved, so loading looks
 * the airports up and builds the route again. Removing a target also rebuilds everything, as the
 * route and the total distance depend on the order of targets.
 */
#include "navigation/KW_FlightPlan.h"

#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "world/KW_Main.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace torvane {
namespace {

constexpr std::string_view StoredPlanKey = "FlyPlan";
/// Begins the uid of a route point that is made up because no real waypoint is near.
constexpr std::string_view MadeUpPrefix = "GPSROUTE__";
constexpr float WaypointSearchKm = 100;
constexpr float LastLatitudeWithWaypoints = 75.5f;

// Adds the two places as vectors, with x pointing along the first one's meridian, and takes the
// direction of the sum. On the equator, longitudes 0 and 90 give x = 1 and y = 1, hence 45.
// SignedAngle brings the longitude back into range when the leg crosses the 180 meridian.
KW_Coordinate Midpoint(const KW_Coordinate& from, const KW_Coordinate& to) {
    const float span = to.Longitude - from.Longitude;
    const float x = CosDeg(from.Latitude) + CosDeg(to.Latitude) * CosDeg(span);
    const float y = CosDeg(to.Latitude) * SinDeg(span);
    return {SignedAngle(from.Longitude + std::atan2(y, x) * RadToDeg),
            std::atan2(SinDeg(from.Latitude) + SinDeg(to.Latitude), std::hypot(x, y)) * RadToDeg};
}

std::shared_ptr<KW_Waypoint> GetNearestRoutePoint(const KW_Coordinate& place) {
    // Nearer the poles no waypoints are loaded, and the point is made up straight away.
    if (std::abs(place.Latitude) < LastLatitudeWithWaypoints) {
        const auto candidates = KW_Main::LoadWaypoints(place.QuadroX(), place.QuadroY());
        const auto distance = [&](const auto& waypoint) { return *waypoint - place; };
        const auto nearest = std::ranges::min_element(candidates, {}, distance);
        // An empty list gives end, which must be ruled out before it is dereferenced.
        if (nearest != candidates.end() && distance(*nearest) < WaypointSearchKm) return *nearest;
    }
    // The uid is just the prefix for now; AddTargetToRoutePoints numbers it when its place in the
    // route is known.
    return std::make_shared<KW_Waypoint>(std::string(MadeUpPrefix), "", "D", place);
}

/// The first of some route points, if it is an airport that has a weather.
const KW_Airport* ReportingAirport(const std::ranges::range auto& points) {
    // The cast gives null for a waypoint that is not an airport.
    const auto* airport = points.empty() ? nullptr : dynamic_cast<const KW_Airport*>(points.front().get());
    return airport && airport->CurrentWeather ? airport : nullptr;
}

std::string MetarOf(const KW_Airport* airport) {
    return airport ? airport->Ident + " " + airport->CurrentWeather->Metar : "";
}

KW_Weather WeatherOf(const KW_Airport* airport) {
    // Without a reporting airport, the weather from the settings is used.
    return airport ? *airport->CurrentWeather : KW_Weather::GetFromSettings();
}

/// How many parts a leg of this many kilometres is halved into, about: until each is shorter than the split.
std::size_t PartsOfLeg(float km) {
    // Parts double as in repeated halving: a leg of three times the minimum shrinks to 1.5 and
    // then 0.75, so it has four.
    std::size_t parts = 1;
    while (km / float(parts) >= KW_FlightPlan::MinimumOrthodromicKmDistance) parts *= 2;
    return parts;
}

} // namespace

void KW_FlightPlan::AddTarget(std::shared_ptr<KW_Waypoint> target) {
    if (!target) return;
    // Measured from target to target, not through the route points, and before the push, while
    // back() is still the previous target.
    if (!targets.empty()) TotalDistance += *targets.back() - *target;
    AddTargetToRoutePoints(target);
    targets.push_back(std::move(target));
}

void KW_FlightPlan::AddTargetToRoutePoints(const std::shared_ptr<KW_Waypoint>& target) {
    // The call fills the first half, down to short enough steps, and ends by adding the midpoint
    // itself. The loop then measures again from there and splits what is left, so points are added
    // in flying order.
    while (!points.empty() && *points.back() - *target >= MinimumOrthodromicKmDistance)
        AddTargetToRoutePoints(GetNearestRoutePoint(Midpoint(*points.back(), *target)));
    if (target->uid.starts_with(MadeUpPrefix)) {
        // Numbered by place in the whole route, targets included: with two points already there,
        // the new one becomes R002.
        target->uid = fmt::format("{}{}", MadeUpPrefix, points.size());
        target->Ident = fmt::format("R{:03}", points.size());
    }
    points.push_back(target);
}

bool KW_FlightPlan::RemoveAirport(std::string_view ident) {
    const auto found = std::ranges::find(targets, ident, &KW_Waypoint::Ident);
    if (found == targets.end()) return false;
    targets.erase(found);
    ReRouteAll();
    return true;
}

void KW_FlightPlan::ReRouteAll() {
    // Taken out first, because AddTarget fills the same list again.
    const auto kept = std::move(targets);
    Reset();
    for (const auto& target : kept) AddTarget(target);
}

std::string KW_FlightPlan::GetOriginMetar() const {
    return MetarOf(ReportingAirport(points));
}

std::string KW_FlightPlan::GetDestinationMetar() const {
    // Reversed, the first point is the destination.
    return MetarOf(ReportingAirport(points | std::views::reverse));
}

KW_Weather KW_FlightPlan::GetOriginWeather() const {
    return WeatherOf(ReportingAirport(points));
}

KW_Weather KW_FlightPlan::GetDestinationWeather() const {
    return WeatherOf(ReportingAirport(points | std::views::reverse));
}

std::string KW_FlightPlan::SerializeData() const {
    std::string data;
    // Each ident is followed by a semicolon, the last one too, as in "AAA;BBB;".
    for (const auto& target : targets) data += target->Ident + ';';
    return data;
}

void KW_FlightPlan::SaveData() const {
    Settings::SetString(StoredPlanKey, SerializeData());
    Settings::Save();
}

bool KW_FlightPlan::LoadData() {
    return LoadData(Settings::GetString(StoredPlanKey));
}

bool KW_FlightPlan::LoadData(std::string_view data) {
    return LoadData(data, std::numeric_limits<std::size_t>::max());
}

bool KW_FlightPlan::LoadData(std::string_view data, std::size_t mostPoints) {
    // Empty data leaves the present plan as it was, whereas a plan over the limit clears it.
    if (data.empty()) return false;
    Reset();
    std::vector<std::shared_ptr<KW_Waypoint>> known;
    // Idents that getAirport does not find are dropped, and their neighbours are joined directly.
    for (const std::string_view ident : Text::Split(data, ';'))
        if (auto airport = KW_Main::getAirport(ident)) known.push_back(std::move(airport));
    // Counted first from the legs' lengths, which costs next to nothing, and then held to as the route is built.
    std::size_t expected = known.size();
    // A leg in four parts adds three points between its ends. Counting stops as soon as the limit
    // is passed.
    for (std::size_t leg = 1; leg < known.size() && expected <= mostPoints; ++leg)
        expected += PartsOfLeg(*known[leg - 1] - *known[leg]) - 1;
    for (std::size_t at = 0; at < known.size() && expected <= mostPoints; ++at) {
        AddTarget(known[at]);
        // Real waypoints lie off the exact midpoints, so a leg can need more points than
        // estimated; the true count then ends the loop.
        expected = std::max(expected, points.size());
    }
    if (expected <= mostPoints) return true;
    // A route stopped partway must not be left as the plan.
    Reset();
    return false;
}

} // namespace torvane
