/*
 * Builds weather from the player's settings, from random draws or from a report line, and
 * describes it as an icon name and a text. The constructors set the place first and then call
 * UpdateDateTimeTo, because the sun's zenith depends on both place and date. The zenith chooses
 * the day or night icon, and the weather and cloud types choose the rest.
 */
#include "navigation/KW_Weather.h"

#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Localization.h"
#include "navigation/KW_SolarZenith.h"
#include "navigation/WeatherReport.h"

#include <fmt/format.h>

namespace torvane {

namespace {

constexpr float ChosenCloudsBase = 4000;
/// The last value of both the weather and the cloud types.
constexpr int LastType = 4;

Device::Instant AtHour(Device::Instant day, float hour) {
    // Rounds to the second, so 16.5 becomes 16:30. An hour below 0 or from 24 up lands on a
    // neighbouring day.
    return day + std::chrono::round<std::chrono::seconds>(std::chrono::duration<double, std::ratio<3600>>(hour));
}

float GustDuration(float wind) {
    // A wind of 12 m/s gives gusts of 2.5 seconds, and a strength of 0.08 below.
    return wind / 6 + 0.5f;
}

float GustStrength(float wind) {
    return wind / 200 + 0.02f;
}

/// The product of several draws: 0..1, and mostly small.
float SkewedDraw(int draws) {
    float product = 1;
    while (draws-- > 0) product *= Random::Value();
    return product;
}

template <class Type>
Type TypeAtSlider(std::string_view key, float fallback) {
    // Maps a slider of 0..1 to the nearest of five values, so the enum order matters: 0.2 * 4 =
    // 0.8 rounds to 1, which is Few for clouds.
    return static_cast<Type>(RoundToInt(Clamp01(Settings::GetFloat(key, fallback)) * LastType));
}

struct Outlook {
    const char* IconSuffix;
    const char* TextKey;
};

Outlook OutlookOf(const KW_Weather& weather) {
    switch (weather.WeatherType) {
    case KW_WeatherType::Fog: return {"_fog", "meteo_FOG"};
    case KW_WeatherType::Rain:
    case KW_WeatherType::Storm: return {"_rain", "meteo_RAIN"};
    case KW_WeatherType::Snow: return {"_snow", "meteo_SNOW"};
    case KW_WeatherType::Clear: break;
    }
    // Reached by clear weather alone; fog, rain, storm and snow have returned without regard to
    // the clouds.
    if (weather.CloudType >= KW_CloudType::Scattered) return {"_clouds", "meteo_CLOUDS"};
    return {"", "meteo_NORMAL"};
}

std::string IconAt(const KW_Weather& weather, float sunZenith) {
    return std::string(sunZenith > 90 ? "night" : "day") + OutlookOf(weather).IconSuffix;
}

} // namespace

// Longitude 0 makes the time zone 0, so the other constructor's local hour is UTC here.
KW_Weather::KW_Weather(float timeUtc, KW_WeatherType weatherType, KW_CloudType cloudType, float cloudsBase, float wind,
                       float windDirection)
    : KW_Weather(timeUtc, weatherType, cloudType, cloudsBase, wind, windDirection, KW_Coordinate(0, 45), 0) {}

KW_Weather::KW_Weather(float timeLocal, KW_WeatherType weatherType, KW_CloudType cloudType, float cloudsBase,
                       float wind, float windDirection, const KW_Coordinate& airport, int weatherTemplate,
                       Device::Instant day)
    : KW_Coordinate(airport), WeatherType(weatherType), CloudType(cloudType), CloudsBase(cloudsBase), Wind(wind),
      WindDirection(windDirection), WindDuration(GustDuration(wind)), WindStrenght(GustStrength(wind)),
      WeatherTemplate(weatherTemplate) {
    // Whole zones of 15 degrees, not political ones: longitude 139.8 gives 139 / 15 = 9. Local
    // hour 8 then becomes -1 in TimeUTC, and Date falls at 23:00 on the day before.
    const int timeZone = static_cast<int>(Longitude) / 15;
    TimeUTC = timeLocal - timeZone;
    UpdateDateTimeTo(AtHour(day, TimeUTC));
}

KW_Weather::KW_Weather(float latitude, float longitude, std::string_view metar) : KW_Coordinate(longitude, latitude) {
    // Set before the early return, so that a line with nothing after its ident still has a current
    // date and zenith beside its default conditions.
    UpdateDateTimeTo(Device::UtcNow());
    const std::size_t endOfIdent = metar.find(' ');
    if (endOfIdent == std::string_view::npos) return;

    Metar = metar.substr(endOfIdent);
    ReadWeatherReport(Metar, *this);

    constexpr float GustSpread = 0.005f;
    const float violence = WeatherType == KW_WeatherType::Storm ? 2 : 1;
    // These need the Wind and WeatherType that the report has just filled in. A storm with 12 m/s
    // gives gusts of 5 seconds and a strength between 0.15 and 0.17.
    WindDuration = violence * GustDuration(Wind);
    WindStrenght = violence * (GustStrength(Wind) + Random::Range(-GustSpread, GustSpread));
}

KW_Weather KW_Weather::GetFromSettings() {
    const float hour = Settings::GetFloat("weathertime", 0.5f) * 24;
    const float wind = Settings::GetFloat("weatherwind", 0.2f) * MAX_WIND;
    const auto clouds = TypeAtSlider<KW_CloudType>("weatherclouds", 0.2f);
    const auto type = TypeAtSlider<KW_WeatherType>("weathertype", 0);
    // The direction is not a setting: it is drawn at each call, so two calls with the same
    // settings differ.
    return {hour, type, clouds, ChosenCloudsBase, wind, Random::Range(0.0f, 360.0f)};
}

KW_Weather KW_Weather::GetRandom() {
    const float wind = SkewedDraw(3) * MAX_WIND;
    const float direction = Random::Range(0.0f, 360.0f);
    // The cast cuts off the fraction: a product below 0.25 gives Clear, and 0.6 gives 2, Rain.
    const auto type = static_cast<KW_WeatherType>(static_cast<int>(SkewedDraw(2) * LastType));
    const auto dryClouds = static_cast<KW_CloudType>(static_cast<int>(SkewedDraw(2) * LastType));
    const float hour = Random::Range(0.0f, 24.0f);
    // Relies on Clear and Fog coming first in the enum. Later types get an overcast sky in place
    // of the drawn clouds.
    const bool dry = type <= KW_WeatherType::Fog;
    return {hour, type, dry ? dryClouds : KW_CloudType::Overcast, ChosenCloudsBase, wind, direction};
}

KW_Weather KW_Weather::Clone() const {
    KW_Weather copy = *this;
    copy.Metar.clear();
    copy.WeatherTemplate = 0;
    // Takes the zenith afresh from the copy's own coordinates and date.
    copy.UpdateDateTimeTo(Date);
    return copy;
}

// Date and zenith must change together, so a new date should come through here, after the
// coordinates are set. TimeUTC is left alone.
void KW_Weather::UpdateDateTimeTo(Device::Instant date) {
    Date = date;
    initialSolarZenith = KW_SolarZenith::ComputeSolarZenith(Latitude, Longitude, Date);
}

std::string KW_Weather::getMeteoIcon() const {
    // While a sky is drawn, its sun decides between day and night, so the icon matches what the
    // player sees.
    return IconAt(*this, SkyZenith.value_or(initialSolarZenith));
}

std::string KW_Weather::OwnMeteoIcon() const {
    return IconAt(*this, initialSolarZenith);
}

std::string KW_Weather::getMeteoDescription() const {
    // Subtracting the start of the day leaves the time since midnight UTC.
    const std::chrono::hh_mm_ss time(Date - std::chrono::floor<std::chrono::days>(Date));
    return fmt::format("{:02}:{:02} UTC\n{}", time.hours().count(), time.minutes().count(),
                       Localization::Get(OutlookOf(*this).TextKey));
}

} // namespace torvane
