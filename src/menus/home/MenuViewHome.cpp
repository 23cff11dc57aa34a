/*
 * Fills the home screen's labels from the selection in `Master` and from the stored settings, and
 * turns button presses into view changes. Plain buttons just pass a view name to the menu master
 * through `Open`. Others first change the scenario, aircraft or play box that the rest of the game
 * shares, so those writes come before the view is loaded. The small tutorial, exit and career
 * screens work the same way.
 */
#include "menus/home/MenuViewHome.h"

#include "engine/core/Maths.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/PlayBox.h"
#include "menus/flight/FlightActions.h"
#include "menus/framework/MenuMaster.h"
#include "menus/widgets/UILabelWriter.h"

#include <fmt/format.h>

namespace torvane {

namespace {

void Open(std::string_view view) {
    MenuMaster::instance->LoadView(view);
}

void Write(UILabelWriter* writer, std::string_view text) {
    if (writer) writer->setText(text, false);
}

/// The localised name of a setting's step, for a setting of 0..1 in `names.size() - 1` steps; empty outside.
std::string StepName(std::string_view key, float fallback, std::span<const std::string_view> names) {
    // Rounds to the nearest step: with five names, 0.2 * 4 = 0.8 gives step 1, the second name.
    // The range check matters because a stored value outside 0..1 would otherwise index past the
    // array.
    const int step = RoundToInt(Settings::GetFloat(key, fallback) * static_cast<float>(names.size() - 1));
    return step >= 0 && step < static_cast<int>(names.size()) ? Localization::Get(names[step]) : "";
}

} // namespace

// The labels are written here and not per frame, so a choice made on another screen shows once
// this view is initialised again. Labels the scene leaves unset are skipped.
void MenuViewHome::InitView() {
    MenuView::InitView();
    const AircraftItem& aircraft = Master::SelectedAircraftItem();
    Write(AircraftTitle, aircraft.Name);
    Write(AircraftDescription, aircraft.Details());
    Write(ScenarioText, Localization::Get(Master::Scenario));
    Write(MeteoText, GetMeteoDescription());
    ShowShadows();
    if (AvailableAircraftsText)
        AvailableAircraftsText->Text = Text::Fill(Localization::Get("availableaircrafts"),
                                                  Master::AircraftsAvailable.size(), Master::Aircrafts.size());
}

void MenuViewHome::ShowShadows() const {
    // The search covers inactive objects too, so a sun that is switched off still gets its shadow
    // mode.
    SceneObject* sun = Main ? Main->FindDescendant("Sun", Search::IncludeInactive) : nullptr;
    Light* light = sun ? sun->Get<Light>() : nullptr;
    if (!light) return;
    light->shadows = QualitySet::RealtimeShadows ? Light::Shadows::Hard : Light::Shadows::None;
    // The distance belongs to the current lighting and not to this light, so it is left alone when
    // no shadows are drawn.
    if (QualitySet::RealtimeShadows) Lighting::Current().ShadowDistance = ShadowDistance;
}

std::string MenuViewHome::GetMeteoDescription() {
    static constexpr std::string_view Clouds[] = {"meteo_CLOUDSNONE", "meteo_CLOUDSFEW", "meteo_CLOUDSSCATTERED",
                                                  "meteo_CLOUDSBROKEN", "meteo_CLOUDSOVERCAST"};
    static constexpr std::string_view Types[] = {"meteo_NORMAL", "meteo_FOG", "meteo_RAIN", "meteo_STORM",
                                                 "meteo_SNOW"};
    // The setting is a fraction of a day: the default 0.5 * 24 gives 12, shown as "12:00". Minutes
    // are lost to the rounding.
    const int hour = RoundToInt(Settings::GetFloat("weathertime", 0.5f) * 24);
    return fmt::format("{} UTC {:02}:00\n{}\n{}", Localization::Get("TIME"), hour,
                       StepName("weatherclouds", 0.2f, Clouds), StepName("weathertype", 0, Types));
}

void MenuViewHome::Missions() {
    Open("Missions");
}

void MenuViewHome::Scenarios() {
    const bool available = std::ranges::any_of(Master::AircraftsAvailable,
                                               [](const AircraftItem* item) { return item->ID == Master::Aircraft; });
    // The replacement is stored as well as set, so the unavailable aircraft does not come back
    // from the settings later.
    if (!available) {
        Master::Aircraft = Master::DefaultAircraft;
        Settings::SetString("Aircraft", Master::Aircraft);
    }
    Open("Scenarios");
}

void MenuViewHome::Aircrafts() {
    Open("Aircrafts");
}

void MenuViewHome::Aircraft() {
    Open("Hangar");
}

void MenuViewHome::Meteo() {
    Open("Meteo");
}

void MenuViewHome::Settings() {
    torvane::Settings::Delete("LastSettings");
    Open("Settings");
}

void MenuViewHome::Profile() {
    Open("Profile");
}

void MenuViewHome::More() {
    Open("Moregames");
}

void MenuViewHome::Exit() {
    Open("Exit");
}

void MenuViewHome::Competition() {
    Master::SelectedPlayBox = PlayBox::Find("9902");
    // Without that entry nothing is drawn, reported or opened, and the player stays on this
    // screen.
    if (!Master::SelectedPlayBox) return;
    // The drawn aircraft goes into `Master` but not into the settings.
    // `MenuMasterMenu::TakeBackTheOwnAircraft` relies on this to restore the player's own choice
    // from there.
    Master::Aircraft = Master::GetRandomAircraft();
    FlightActions::ReportStart();
    MenuMaster::instance->LoadViewImmediate("Loading");
}

void MenuViewTutorialStart::Menu() {
    Open("Home");
}

void MenuViewTutorialStart::MenuDontShowAgain() {
    // `MenuMasterMenu::FirstView` offers the tutorial only while this setting is "1", which is
    // also its default, so "0" ends the offer for later starts.
    Settings::SetString("TutorialOnStart", "0");
    Open("Home");
}

void MenuViewTutorialStart::Tutorials() {
    // The scenario is set before the mission screen opens, and stored so that the choice outlasts
    // this session.
    Master::Scenario = "Training";
    Settings::SetString("Scenario", Master::Scenario);
    Open("Missions");
}

void MenuViewExit::Exit() {
    Device::Quit();
}

void MenuViewExit::Back() {
    Open("Home");
}

void MenuViewCareer::Home() {
    MenuMaster::instance->Back();
}

void MenuViewCareer::Meteo() {
    Open("Meteo");
}

} // namespace torvane
