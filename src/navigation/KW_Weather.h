#pragma once

#include "engine/platform/Device.h"
#include "world/KW_Coordinate.h"

#include <string>
#include <string_view>

namespace torvane {

enum class KW_WeatherType { Clear, Fog, Rain, Storm, Snow };
enum class KW_CloudType { None, Few, Scattered, Broken, Overcast };
/// Where the weather of a flight comes from; `Master::WeatherEngine` holds it as the text "settings", "random" or
/// "real".
enum class KW_WeatherEngine { Settings, Random, Real };

/// The sky, the precipitation and the wind at one place and moment: chosen by the player, drawn at random, or read
/// from an airport's weather report. A plain value.
class KW_Weather : public KW_Coordinate {
public:
    static constexpr float MAX_WIND = 30; ///< m/s
    /// The day of every condition that does not come from a report.
    static constexpr std::chrono::sys_days StandardDay = std::chrono::year(2015) / 5 / 1;

    /// The zenith of the sun as it is drawn: kept by the sky while there is one.
    static inline std::optional<float> SkyZenith;

    KW_WeatherType WeatherType = KW_WeatherType::Clear;
    KW_CloudType CloudType = KW_CloudType::None;
    float CloudsBase = 3000; ///< Metres.
    float Wind = 0;          ///< m/s
    float WindDirection = 0;
    float WindDuration = 0;             ///< Of a gust, seconds.
    float WindStrenght = 0;             ///< Of a gust.
    Device::Instant Date = StandardDay; ///< UTC.
    float TimeUTC = 16;                 ///< The hour from which `Date` was built.
    std::string Metar;                  ///< The report after its ident, with the blank between them.
    int WeatherTemplate = 0;
    float initialSolarZenith = 0; ///< At `Date`.

    KW_Weather() = default;
    /// At latitude 45, longitude 0.
    KW_Weather(float timeUtc, KW_WeatherType weatherType, KW_CloudType cloudType, float cloudsBase, float wind,
               float windDirection);
    /// At an airport, and at an hour of its local time.
    KW_Weather(float timeLocal, KW_WeatherType weatherType, KW_CloudType cloudType, float cloudsBase, float wind,
               float windDirection, const KW_Coordinate& airport, int weatherTemplate,
               Device::Instant day = StandardDay);
    /// Now, from a line such as "LIPX 121650Z 27010KT 9999 FEW030 18/12 Q1015".
    KW_Weather(float latitude, float longitude, std::string_view metar);

    static KW_Weather GetFromSettings();
    /// Mostly calm and clear.
    static KW_Weather GetRandom();

    /// A copy without the report's text and the template.
    KW_Weather Clone() const;
    void UpdateDateTimeTo(Device::Instant date);

    /// A sprite name: "day" or "night", alone or with "_clouds", "_fog", "_rain" or "_snow".
    std::string getMeteoIcon() const;
    /// The same at the condition's own moment and place, whatever the sky draws now: the icon of a flight to come.
    std::string OwnMeteoIcon() const;
    /// The time, and below it the condition in the player's language.
    std::string getMeteoDescription() const;
};

} // namespace torvane
