/*
 * Polls two stored weather settings each frame and refreshes the sky when either has changed,
 * provided the weather engine is "settings".
 */
#include "menus/home/MenuSkyFollowsWeather.h"

#include "engine/platform/Settings.h"
#include "game/Master.h"
#include "navigation/KW_Weather.h"
#include "navigation/KW_WeatherSet.h"
#include "world/sky/Sky.h"

namespace torvane {

void MenuSkyFollowsWeather::OnFrame(float /*dt*/) {
    if (!sky || Master::WeatherEngine != "settings") return;
    const float chosenHour = Settings::GetFloat("weathertime", 0.5f);
    const float chosenClouds = Settings::GetFloat("weatherclouds", 0.2f);
    // Both remembered values start at -1, outside 0..1, so the first comparison fails and the sky
    // is set.
    if (chosenHour == hour && chosenClouds == clouds) return;
    hour = chosenHour;
    clouds = chosenClouds;
    const KW_Weather weather = KW_Weather::GetFromSettings();
    sky->Date = weather.Date;
    sky->CloudDensity = KW_WeatherSet::CloudDensityOf(weather.CloudType);
    sky->Refresh();
}

} // namespace torvane
