#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torvane {

/// The platform's player account, leaderboards and achievements. A desktop has none: nobody is ever signed in, and
/// whatever is asked goes no further than the log.
namespace GameServices {

/// Whether the platform has an account, leaderboards and achievements to offer at all.
bool Exist();
bool IsSignedIn();
/// Follows the keys of the player's stored statistics; "0" for a player who is not signed in.
std::string PlayerId();
std::string PlayerName();
void Authenticate(const std::function<void(bool success)>& answer);

void ReportScore(long long score, std::string_view leaderboard);
void ReportProgress(std::string_view achievement, double percent);
void ShowLeaderboards();
void ShowAchievements();

} // namespace GameServices

} // namespace torvane
