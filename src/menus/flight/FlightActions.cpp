/*
 * Sends analytics events about the selected entry, and loads the scenes that restart a flight or
 * leave it. All of it reads Master::SelectedPlayBox, which must be set. What the next scene is to
 * find in Master is written before PlaySceneLevel is called.
 */
#include "menus/flight/FlightActions.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "game/analytics/KAnalytics.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMaster.h"
#include "menus/selection/Slides.h"

#include <fmt/format.h>

namespace torvane::FlightActions {

namespace {

std::string_view TypeName(const PlayBox& entry) {
    // Indexed by the enum's value, so the order has to match PlayBoxType, and a new type needs its
    // name at the same place.
    constexpr std::string_view Names[] = {"Mission",   "Challenge",   "FreeFlight",
                                          "Tutorials", "Competition", "FlightSimulator"};
    return Names[static_cast<int>(entry.playBoxType)];
}

} // namespace

void Report(std::string_view action, std::string_view suffix) {
    const PlayBox& entry = *Master::SelectedPlayBox;
    KAnalytics::DesignEvents("PLAY", action, TypeName(entry), fmt::format("{}{}", entry.levelName, suffix));
}

void ReportResult(std::string_view outcome) {
    const PlayBox& entry = *Master::SelectedPlayBox;
    // The outcome becomes part of the event names: "Win" gives PlayWinType here and
    // PlayWinAirplane below.
    KAnalytics::DesignEvents("PLAY", "Results", fmt::format("Play{}Type", outcome), TypeName(entry),
                             fmt::format("{}_{}", entry.levelName, outcome));
    KAnalytics::DesignEvents("PLAY", "Results", fmt::format("Play{}Airplane", outcome), Master::Aircraft,
                             TypeName(entry));
}

void ReportStart() {
    const PlayBox& entry = *Master::SelectedPlayBox;
    KAnalytics::DesignEvents("PLAY", "StartType", TypeName(entry), entry.levelName);
    KAnalytics::DesignEvents("PLAY", "StartAirplane", Master::Aircraft, TypeName(entry));
}

void Restart() {
    Report("ResultsRestart", "_Retry");
    // A result screen may have set the scale to 0.
    Time::SetScale(1);
    if (Master::SelectedPlayBox->randomAircraft) Master::Aircraft = Master::GetRandomAircraft();
    MenuMaster::PlaySceneLevel(Master::SelectedPlayBox->sceneName());
}

void LeaveForMenu(std::string_view menu) {
    Master::ActiveMenu = menu;
    if (menu == "Missions") {
        Master::Scenario = Master::SelectedPlayBox->ScenarioName;
        // Stored under a key made from the scenario, which is why the scenario is set first.
        Settings::SetString(SlideMission::StoredKey(Master::Scenario), Master::SelectedPlayBox->ID);
    }
    MenuMaster::PlaySceneLevel("menu");
}

} // namespace torvane::FlightActions
