#pragma once

#include <string_view>

namespace torvane {

/// What the briefing, the pause screen and the result screens do with the selected catalogue entry.
namespace FlightActions {

/// Notes a button for the analytics, such as "ResultsMenu" with the suffix "_Menu".
void Report(std::string_view action, std::string_view suffix);
/// Notes how the flight ended: "Win" or "Fail".
void ReportResult(std::string_view outcome);
/// Notes the start of a flight: the kind of entry and the aircraft.
void ReportStart();
/// Loads the entry's scene again, with a new aircraft if the entry draws one.
void Restart();
/// Loads the menu on the view `menu`; the list of missions opens on the scenario and the entry just flown, which a
/// flight started from the career, or reached by Next, need not have chosen.
void LeaveForMenu(std::string_view menu);

} // namespace FlightActions

} // namespace torvane
