#pragma once

#include "navigation/KW_Weather.h"
#include "world/KW_Waypoint.h"

#include <memory>
#include <vector>

namespace torvane {

/// The route of a flight over the real world: the targets that the player picked, and the points that lead from one
/// to the next. A long leg is halved along its great circle, at a real waypoint where one is near, until none is left.
class KW_FlightPlan {
public:
    static constexpr float MinimumOrthodromicKmDistance = 300; ///< A leg this long is split.

    std::vector<std::shared_ptr<KW_Waypoint>> targets;
    std::vector<std::shared_ptr<KW_Waypoint>> points; ///< The targets and the points between them.
    float TotalDistance = 0;                          ///< Kilometres, straight from target to target.

    void Reset() { *this = {}; }
    /// Ignores null.
    void AddTarget(std::shared_ptr<KW_Waypoint> target);
    /// Removes the first target with this ident; false when there is none.
    bool RemoveAirport(std::string_view ident);
    void ReRouteAll();

    /// The ident and the report of the first or last point; empty unless that is an airport.
    std::string GetOriginMetar() const;
    std::string GetDestinationMetar() const;
    /// The weather of the first or last point; that of the stored settings unless it is an airport.
    KW_Weather GetOriginWeather() const;
    KW_Weather GetDestinationWeather() const;

    /// "LIPX;LIRF;".
    std::string SerializeData() const;
    void SaveData() const;
    /// Replaces the plan by the stored one, or by a text, passing over unknown idents. An empty text changes nothing
    /// and gives false.
    bool LoadData();
    bool LoadData(std::string_view data);
    /// As `LoadData`, but gives up, leaving the plan empty and giving false, once the route passes `mostPoints`: a
    /// text from elsewhere must not cost more than that.
    bool LoadData(std::string_view data, std::size_t mostPoints);

private:
    void AddTargetToRoutePoints(const std::shared_ptr<KW_Waypoint>& target);
};

} // namespace torvane
