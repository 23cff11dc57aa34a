/*
 * Puts the controller's choices in place of the host's own and takes them out again. Adopt checks
 * each choice and applies it as an override or in memory, StartLevel then flies a chosen entry,
 * and Return undoes both. The host's flight plan is kept aside in ownPlan meanwhile.
 */
#include "remote/GuestSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/platform/Settings.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMaster.h"
#include "world/KW_Main.h"

namespace torvane::GuestSettings {

namespace {

// Holds a value only while a lent plan is in use.
std::optional<KW_FlightPlan> ownPlan;

/// Far more than a route across the world needs; building it costs the host a few hundredths of a second.
constexpr std::size_t MostPeerRoutePoints = 1000;

void AdoptPlan(const std::string& serialized) {
    KW_FlightPlan plan;
    if (serialized.empty()) return;
    if (!plan.LoadData(serialized, MostPeerRoutePoints)) {
        Log::Warning("The controller's flight plan is refused: its route passes {} points", MostPeerRoutePoints);
        return;
    }
    if (plan.targets.empty()) return;
    // Only the first lent plan saves the host's; a second would otherwise store the controller's
    // plan as the host's own.
    if (!ownPlan) ownPlan = KW_Main::FlightPlan;
    KW_Main::FlightPlan = plan;
}

} // namespace

void Adopt(const std::string& aircraft, const std::string& weatherEngine, const std::string& controlModeSimulation,
           float weatherTime, float weatherClouds, float weatherType, float weatherWind,
           const std::string& flightPlan) {
    Log::Info("{}", aircraft);
    // An unknown aircraft falls back to the default, and an unknown weather engine to "settings".
    Master::Aircraft = Master::FindAircraft(aircraft) ? aircraft : Master::DefaultAircraft;
    Master::WeatherEngine = weatherEngine == "random" || weatherEngine == "real" ? weatherEngine : "settings";
    Settings::Override("ControlModeSimulation", controlModeSimulation == "1" ? "1" : "0");
    Settings::Override("weathertime", Clamp01(weatherTime));
    Settings::Override("weatherclouds", Clamp01(weatherClouds));
    Settings::Override("weathertype", Clamp01(weatherType));
    Settings::Override("weatherwind", Clamp01(weatherWind));
    AdoptPlan(flightPlan);
    // The entries carry their weather.
    PlayBox::LoadPlayBoxes();
}

void StartLevel(const std::string& playBoxId, float fuel) {
    Log::Info("{}", playBoxId);
    const std::shared_ptr<PlayBox> entry = PlayBox::Find(playBoxId);
    if (!entry || entry->playBoxType == PlayBox::PlayBoxType::Tutorials) return;
    entry->AircraftItem()->SetSettingFuelKg(fuel);
    // A flight that is still running must not end, and store its result, under the new entry.
    Master::GameState = eGameState::INTRO;
    Master::SelectedPlayBox = entry;
    MenuMaster::PlaySceneLevel(entry->sceneName());
}

void Return() {
    // The overrides must end first, so that the preferences and the entries loaded below are built
    // from the host's own values. Emptying ownPlan makes a second call leave the plan alone and
    // lets the next link save it afresh.
    Settings::EndOverrides();
    if (ownPlan) KW_Main::FlightPlan = *std::exchange(ownPlan, {});
    // Drops the fuel that StartLevel set, so that it counts as not yet read.
    for (AircraftItem& aircraft : Master::Aircrafts) aircraft.currentSettingFuel = AircraftItem::SettingNotRead;
    Master::LoadPrefs();
    PlayBox::LoadPlayBoxes();
}

} // namespace torvane::GuestSettings
