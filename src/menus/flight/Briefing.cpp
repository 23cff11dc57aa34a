/*
 * Answers questions about the selected catalogue entry and words it for the screens around a
 * flight, keeping no state of its own. Apart from FlownAircraft and ListScores, the functions read
 * Master::SelectedPlayBox and need it to be set.
 */
#include "menus/flight/Briefing.h"

#include "engine/ui/Label.h"
#include "game/Master.h"
#include "levels/CompetitionScores.h"
#include "levels/PlayBox.h"
#include "menus/widgets/MenuWeatherManager.h"

#include <fmt/format.h>

namespace torvane::Briefing {

using enum PlayBox::PlayBoxType;

bool IsCompetition() {
    return Master::SelectedPlayBox->playBoxType == Competition;
}

bool MayRestartAt(float levelTime) {
    constexpr float CompetitionGrace = 10;
    // At 9.9 a competition may still be restarted, at 10 no longer.
    return !IsCompetition() || levelTime < CompetitionGrace;
}

bool IsFreeRoaming() {
    const PlayBox::PlayBoxType type = Master::SelectedPlayBox->playBoxType;
    return type == FreeFlight || type == FlightSimulator;
}

std::string Header(std::string_view kind) {
    return fmt::format("[b]{}[/b] {}", kind, Master::SelectedPlayBox->FullTitleAndNumber);
}

const AircraftItem& FlownAircraft(const PlayBox& entry) {
    using enum PlayBox::PlayBoxType;
    const bool imposes = entry.playBoxType == Tutorials || entry.playBoxType == Challenge;
    // The entry's own aircraft is dereferenced, so a lesson or a challenge has to name one.
    return imposes ? *entry.AircraftItem() : Master::SelectedAircraftItem();
}

std::string Describe(const AircraftItem& aircraft) {
    const PlayBox& entry = *Master::SelectedPlayBox;
    return fmt::format("[b]{} // {}[/b]\n{}", entry.Title, aircraft.Name, entry.BoxDescription);
}

void ShowForecast(MenuWeatherManager& badge, bool animated) {
    if (IsCompetition() || (IsFreeRoaming() && Master::WeatherEngine == "random")) badge.initRandom(animated);
    else badge.initFromWeatherCondition(Master::SelectedPlayBox->weather, animated);
}

// Load gives the newest score last, so the walk runs from the back: with 7 scores the first line
// is numbered 07 and shows scores[6]. Lines are appended to what the labels already hold, so fill
// them once.
void ListScores(Label& newer, Label& older, std::string_view newestColor) {
    constexpr int RowsPerLabel = CompetitionScores::Slots / 2;
    const std::vector<int> scores = CompetitionScores::Load();
    for (int row = 0, slot = static_cast<int>(scores.size()); slot > 0; ++row, --slot) {
        const std::string line =
            fmt::format("{:02}: [b]{}[/b] pts\n", slot, Master::AppCulture.Format(scores[slot - 1], "#,##0"));
        if (row < RowsPerLabel) newer.Text += fmt::format("[{}]{}", row == 0 ? newestColor : "FFFFFF", line);
        else older.Text += line;
    }
}

} // namespace torvane::Briefing
