/*
 * Gives short names to combinations of hour, weather and cloud, and turns a chosen one into the
 * KW_Weather that a game loads. The sky sheet walks the table in order, so an entry's place here
 * decides its cell there, while a flight looks up one entry by name.
 */
#pragma once

#include "navigation/KW_Weather.h"

#include <optional>
#include <string_view>

namespace torvane {

/// An hour and a weather worth looking at, by name.
struct SkyCondition {
    std::string_view Name;
    float Hour; ///< UTC
    KW_WeatherType Type;
    KW_CloudType Clouds;

    [[nodiscard]] KW_Weather Weather() const { return {Hour, Type, Clouds, 4000, 0, 0}; }
};

// Hours are decimal, so 18.7 is 18:42. The first six entries change the hour under a clear sky;
// from "broken" on the hour stays at 14.
inline constexpr SkyCondition SkyConditions[] = {{"dawn", 5.2f, KW_WeatherType::Clear, KW_CloudType::Few},
                                                 {"noon", 12, KW_WeatherType::Clear, KW_CloudType::Scattered},
                                                 {"afternoon", 16.5f, KW_WeatherType::Clear, KW_CloudType::Few},
                                                 {"dusk", 18.7f, KW_WeatherType::Clear, KW_CloudType::Scattered},
                                                 {"twilight", 19.5f, KW_WeatherType::Clear, KW_CloudType::Few},
                                                 {"night", 23, KW_WeatherType::Clear, KW_CloudType::Few},
                                                 {"broken", 14, KW_WeatherType::Clear, KW_CloudType::Broken},
                                                 {"overcast", 14, KW_WeatherType::Clear, KW_CloudType::Overcast},
                                                 {"fog", 14, KW_WeatherType::Fog, KW_CloudType::Few},
                                                 {"rain", 14, KW_WeatherType::Rain, KW_CloudType::Overcast},
                                                 {"storm", 14, KW_WeatherType::Storm, KW_CloudType::Overcast},
                                                 {"snow", 14, KW_WeatherType::Snow, KW_CloudType::Overcast}};

// Matches the whole name, case included, so "Rain" finds nothing and gives nullopt.
inline std::optional<SkyCondition> FindSkyCondition(std::string_view name) {
    for (const SkyCondition& condition : SkyConditions)
        if (condition.Name == name) return condition;
    return std::nullopt;
}

} // namespace torvane
