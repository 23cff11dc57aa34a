#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// The machine that the game runs on, and what the game may ask of it.
namespace Device {

/// The English name of the system's language: "English", "German", "ChineseSimplified"...
std::string SystemLanguage();
std::string Model();
int MemoryMegabytes();
/// An IPv4 address by which peers can reach this machine; a loopback one only when there is no other. Empty if none.
std::string LocalAddress();

using Instant = std::chrono::sys_time<std::chrono::milliseconds>;
Instant UtcNow();
/// The local time in units of 100 ns since 1 January of the year 1, as stored time stamps keep it.
long long LocalTicks();
/// Makes `UtcNow` answer with a given time, for tests; empty goes back to the system's clock.
void PinClock(std::optional<Instant> now);

/// The folder for the player's files; empty in a throw-away profile.
const std::filesystem::path& DataFolder();
/// The address of the game's server, with no closing slash; empty when the game is offline.
const std::string& Server();
inline bool IsOnline() {
    return !Server().empty();
}

bool IsWebAddress(std::string_view url);
/// Hands an http or https address to the desktop's browser, never through a shell. Anything else gives false.
bool OpenUrl(std::string_view url);

/// Shows or hides the pointer's sign that the game is working.
void ShowBusy(bool busy);
/// Ends the program after this frame.
void Quit();

} // namespace Device

} // namespace torvane
