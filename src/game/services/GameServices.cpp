/*
 * Answers every request as a platform without accounts, so callers need no special case: queries
 * return fixed values and actions only log.
 */
#include "game/services/GameServices.h"

#include "engine/core/Log.h"

namespace torvane::GameServices {

bool Exist() {
    return false;
}

bool IsSignedIn() {
    return false;
}

std::string PlayerId() {
    return "0";
}

std::string PlayerName() {
    return {};
}

// The answer arrives before this call returns, so whatever the callback uses must be ready
// beforehand. An empty function would throw here.
void Authenticate(const std::function<void(bool)>& answer) {
    Log::Info("Game services: there is no account to sign in to");
    answer(false);
}

void ReportScore(long long score, std::string_view leaderboard) {
    Log::Info("Game services: score {} for {} is not sent", score, leaderboard);
}

void ReportProgress(std::string_view achievement, double percent) {
    Log::Info("Game services: {} % of {} is not sent", percent, achievement);
}

void ShowLeaderboards() {
    Log::Info("Game services: there are no leaderboards to show");
}

void ShowAchievements() {
    Log::Info("Game services: there are no achievements to show");
}

} // namespace torvane::GameServices
