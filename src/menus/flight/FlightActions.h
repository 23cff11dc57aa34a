#pragma once

#include <string_view>

namespace torvane {

/// What the pause screen and the result screens both do with the selected catalogue entry.
namespace FlightActions {

/// Notes a button for the analytics, such as "ResultsMenu" with the suffix "_Menu".
void Report(std::string_view action, std::string_view suffix);
/// Notes how the flight ended: "Win" or "Fail".
void ReportResult(std::string_view outcome);
/// Notes the start of a flight: the kind of entry and the aircraft.
void ReportStart();
/// Loads the entry's scene again, with a new aircraft if the entry draws one.
void Restart();

} // namespace FlightActions

} // namespace torvane
