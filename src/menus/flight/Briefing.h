#pragma once

#include <string>
#include <string_view>

namespace torvane {

class Label;
class MenuWeatherManager;
struct AircraftItem;
class PlayBox;

/// What the screens before and after a flight have to say about the selected catalogue entry.
namespace Briefing {

bool IsCompetition();
/// A free flight, in a scenario or in the real world.
bool IsFreeRoaming();
/// After its first seconds a competition flight counts, and cannot be taken back.
bool MayRestartAt(float levelTime);

std::string Header(std::string_view kind = "BRIEFING");
/// The aircraft that the entry is flown in: the lessons' and the challenges' own, else the player's choice.
const AircraftItem& FlownAircraft(const PlayBox& entry);
std::string Describe(const AircraftItem& aircraft);
/// Before a flight whose weather is drawn at random, shows just that.
void ShowForecast(MenuWeatherManager& badge, bool animated);
/// Lists the competition's last scores over two labels, newest first, and that one in a colour of its own.
void ListScores(Label& newer, Label& older, std::string_view newestColor = "FFFFFF");

} // namespace Briefing

} // namespace torvane
