/*
 * Fetches weather reports in a routine that polls the request frame by frame. An answer is stored
 * and loaded only if it names a known airport, so a failed or foreign one leaves the earlier
 * reports in place.
 */
#include "navigation/KW_RemoteMeteo.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "world/KW_Main.h"
#include "world/KW_WorldManager.h"

namespace torvane {

namespace {

constexpr std::string_view StampKey = "LastDownloadMeteo";
// A tick is 100 nanoseconds, so 24 hours come to 8.64e11 ticks.
constexpr double TicksPerHour = 3600 * 1e7;
constexpr float Timeout = 30;
constexpr std::size_t MostBytes = 4 << 20;

/// Tells reports from an empty answer or a network's login page.
bool NamesAnAirport(std::string_view text) {
    return std::ranges::any_of(Text::Split(text, '\n'), [](std::string_view line) {
        // The blank is required because the ident is the text before it; one line with a known
        // ident is enough.
        return Text::Contains(line, " ") && KW_Main::getAirport(line.substr(0, line.find(' ')));
    });
}

} // namespace

void KW_RemoteMeteo::OnStart() {
    if (!Device::IsOnline() || !Master::isRealMeteoAvailable()) return;
    // A missing or unreadable stamp counts as 0, which makes a download due.
    const auto lastAttempt = double(Text::ParseLong(Settings::GetString(StampKey)).value_or(0));
    if (double(Device::LocalTicks()) > lastAttempt + CheckHoursInterval * TicksPerHour) StartRoutine(Download());
    else Log::Info("SKIP METEO");
}

Routine KW_RemoteMeteo::Download() {
    // Stamped before the request, so a failed attempt also waits out the whole interval.
    Settings::SetString(StampKey, std::to_string(Device::LocalTicks()));
    WebRequest request(ConfigUrlPrefix.empty() ? Device::Server() + "/tv/airportmetars.txt" : ConfigUrlPrefix, Timeout,
                       MostBytes);
    const float deadline = Time::Real() + Timeout;
    while (Time::Real() < deadline && !request.Poll()) co_await WaitFrame();

    if (!request.Succeeded()) {
        Log::Info("No weather reports: {}", request.Error().empty() ? "no answer in time" : request.Error());
    } else if (!NamesAnAirport(request.Body())) {
        Log::Info("No weather reports: the answer names no known airport");
    } else {
        Settings::SetString(KW_Main::WeatherReportsKey, request.Body());
        KW_Main::LoadWeathers();
        // A flight under way follows the new reports at once, not from the next block on.
        if (KW_WorldManager::instance) KW_WorldManager::instance->RefreshWeathers();
        Log::Info("{}", request.Body());
    }
}

} // namespace torvane
