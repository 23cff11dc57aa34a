/*
 * Writes analytics events to the log, an event's parts joined by colons, as in "PLAY:F18".
 */
#include "game/analytics/KAnalytics.h"

#include "engine/core/Log.h"

namespace torvane {

void KAnalytics::OnCreate() {
    Log::Info("Analytics: events go to this log only");
}

void KAnalytics::Send(std::initializer_list<std::string_view> parts) {
    Log::Info("Analytics: {}", fmt::join(parts, ":"));
}

} // namespace torvane
