/*
 * Leads the player from the choice of scenario, aircraft and entry to the loading of a flight. The
 * views share their choices through Master: browsing changes them there, Back restores the stored
 * ones, and an entry goes through Prepare before it is flown. A flight then starts either through
 * MenuViewLoading or through the briefing, Loading, which hides the menu under it, fades out and
 * loads the entry's scene. The briefing's fades are routines that run over several frames, with
 * the buttons disabled meanwhile.
 */
#include "menus/selection/SelectionViews.h"

#include "controls/InputManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/flight/FlightActions.h"
#include "menus/flight/StartPanelManager.h"
#include "menus/framework/MenuMaster.h"
#include "menus/selection/Slides.h"
#include "menus/widgets/UILabelWriter.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// The weather's own day, at the present UTC hour and minute.
Device::Instant AtPresentHour(Device::Instant date) {
    using namespace std::chrono;
    // Weather dated Monday 06:00, prepared on a later day at 14:37:20 UTC, becomes Monday 14:37.
    // The seconds are dropped.
    const auto now = Device::UtcNow();
    const auto sinceMidnight = floor<minutes>(now - floor<days>(now));
    return floor<days>(date) + sinceMidnight;
}

} // namespace

bool MenuViewMissions::CanFly(const PlayBox& entry, const AircraftItem& aircraft) {
    return entry.levelName != "carriertakeoff" || aircraft.CarrierEnabled;
}

bool MenuViewMissions::Prepare(PlayBox& entry) {
    // The user's route is the plan in use for every flight, so the first four need nothing more.
    if (entry.playBoxType == PlayBox::PlayBoxType::FlightSimulator && Master::WeatherEngine == "real") {
        // Two of the entries take the weather of the plan's origin and one that of its
        // destination. The text is rebuilt from ButtonDescription, so preparing an entry twice
        // does not add a second METAR.
        const KW_FlightPlan& plan = KW_Main::FlightPlan;
        if (entry.ID == "0601" || entry.ID == "0603") {
            entry.weather = plan.GetOriginWeather();
            entry.BoxDescription = fmt::format("{}\n\nMETAR: {}", entry.ButtonDescription, plan.GetOriginMetar());
        } else if (entry.ID == "0602") {
            entry.weather = plan.GetDestinationWeather();
            entry.BoxDescription = fmt::format("{}\n\nMETAR: {}", entry.ButtonDescription, plan.GetDestinationMetar());
        }
        // This applies to the other entries of the flight simulator as well, which keep their own
        // weather but not its hour.
        entry.weather.Date = AtPresentHour(entry.weather.Date);
    }
    // The draw is made on each call, so preparing the same entry again can change the aircraft. It
    // comes before the check, which must judge the aircraft that will fly.
    if (entry.randomAircraft) Master::Aircraft = Master::GetRandomAircraft();
    const AircraftItem* aircraft = entry.AircraftItem();
    // An entry that yields no aircraft counts as one that can be flown.
    return !aircraft || CanFly(entry, *aircraft);
}

void MenuViewMissions::InitView() {
    MenuView::InitView();
    if (BtnPlan) BtnPlan->SetActive(Master::Scenario == "FlightSim");
    for (const auto& image : ScenarioImages)
        if (image) image->SetActive(image->Name == Master::Scenario);
    if (ScenarioTitle) ScenarioTitle->setText(Localization::Get(Master::Scenario), false);
    // A refusal from an earlier visit must not greet the player again.
    if (Refusal) Refusal->setText("", false);
}

void MenuViewMissions::Back() {
    MenuMaster::instance->LoadView("Home");
}

// False has two causes: nothing is selected, which stays silent, or the aircraft is refused, which
// is written out.
bool MenuViewMissions::PrepareSelected() {
    if (!Master::SelectedPlayBox) return false;
    if (Prepare(*Master::SelectedPlayBox)) return true;
    if (Refusal) Refusal->setText(Localization::Get("mission_needs_carrier"), true);
    return false;
}

void MenuViewMissions::Play() {
    if (PrepareSelected()) MenuMaster::instance->LoadViewImmediate("Loading");
}

void MenuViewMissions::Continue() {
    // The order matters: the entry is prepared only once the flight is known to be resumable,
    // because preparing can change the weather and the aircraft.
    if (!Master::SelectedPlayBox || !StartPanelManager::CanContinue(*Master::SelectedPlayBox) || !PrepareSelected())
        return;
    // The briefing is a layer of the menu's own, over whichever screen opens it.
    auto* briefing = Scene::FindOfType<Loading>(Search::IncludeInactive);
    if (!briefing) return;
    briefing->StartLoading(true);
}

void MenuViewMissions::Plan() {
    MenuMaster::instance->LoadView("World");
}

void MenuViewLoading::InitView() {
    // The scene's name comes from the selected entry, so without one the view goes home before a
    // start is reported.
    if (!Master::SelectedPlayBox) {
        MenuMaster::instance->LoadViewImmediate("Home");
        return;
    }
    FlightActions::ReportStart();
    MenuView::InitView();
    MenuMaster::PlaySceneLevel(Master::SelectedPlayBox->sceneName());
}

void MenuViewScenarios::Back() {
    // Browsing has already changed Master::Scenario, so leaving without a choice puts the stored
    // one back.
    Master::Scenario = Settings::GetString("Scenario", Master::DefaultScenario);
    MenuMaster::instance->LoadView("Home");
}

void MenuViewScenarios::Select() {
    if (slide) slide->ScenarioClick();
}

void MenuViewScenarios::Plan() {
    // The route belongs to this scenario, so it is selected first and the slide reloaded to match.
    Master::Scenario = "FlightSim";
    if (slide) slide->ReloadLoadScenario();
    MenuMaster::instance->LoadView("World");
}

void MenuViewAircrafts::Back() {
    Master::Aircraft = Settings::GetString("Aircraft", Master::DefaultAircraft);
    MenuMaster::instance->LoadView("Home");
}

void MenuViewAircrafts::Select() {
    // Browsing only changes Master::Aircraft; storing it here is what makes the choice outlast a
    // later Back.
    Settings::SetString("Aircraft", Master::Aircraft);
    MenuMaster::instance->LoadView("Home");
}

void MenuViewAircrafts::HangarClick() {
    Settings::SetString("Aircraft", Master::Aircraft);
    MenuMaster::instance->LoadView("Hangar");
}

SceneObject* Loading::BriefingPanel() const {
    return startPanelManager ? &startPanelManager->Object() : nullptr;
}

void Loading::EnableButtons(bool enabled) {
    for (Button* button : {backButton.Get(), backAloneButton.Get(), startButton.Get()})
        if (button) button->SetEnabled(enabled);
}

void Loading::StartLoading(bool resume) {
    // A request to resume is dropped when nothing can be resumed, and the big button then starts
    // afresh.
    resuming = resume && Master::SelectedPlayBox && StartPanelManager::CanContinue(*Master::SelectedPlayBox);
    NameButtons();
    Object().SetActive(true);
    EnableButtons(true);
    if (Master::InputKeyboard && FirstControlFocus) {
        Focus::SetShown(true);
        Focus::Select(FirstControlFocus);
    }
    // Launch and Close leave the panel transparent and inactive, so a second opening has to undo
    // both.
    if (SceneObject* panel = BriefingPanel()) {
        // A fade of its own starts from nothing; a panel without one shows at once.
        if (auto* fade = panel->Get<Panel>()) fade->Alpha = 1;
        panel->SetActive(true);
        panel->Send("StartFade");
        startPanelManager->init(true);
    }
    showMenuUnder(false);
}

// The view's Main object is switched along with the view itself. Without a menu or an active view
// nothing happens.
void Loading::showMenuUnder(bool show) {
    MenuView* view = MenuMaster::instance ? MenuMaster::instance->ActiveMenuView.Get() : nullptr;
    if (!view) return;
    view->Object().SetActive(show);
    if (view->Main) view->Main->SetActive(show);
}

// Asked to resume, the big button, which the keys and the pad stand on first, resumes: a fresh start drops the
// stored flight, and so is the smaller choice.
void Loading::NameButtons() const {
    const auto name = [](const Button* button, std::string_view key) {
        if (SceneObject* label = button ? button->Object().FindChild("Label") : nullptr)
            if (auto* text = label->Get<Label>()) text->SetKey(key);
    };
    // When resuming, the big button reads "briefing_continue" and the other "briefing_newflight";
    // otherwise they read "flight_start" and "briefing_continue". Play and Continue pass the
    // matching flag to Launch.
    name(startButton.Get(), resuming ? "briefing_continue" : "flight_start");
    if (startPanelManager && startPanelManager->BtnContinue)
        name(startPanelManager->BtnContinue->Get<Button>(), resuming ? "briefing_newflight" : "briefing_continue");
}

void Loading::Play() {
    StartRoutine(Launch(resuming));
}

void Loading::Continue() {
    StartRoutine(Launch(!resuming));
}

Routine Loading::Launch(bool resumed) {
    if (!Master::SelectedPlayBox) co_return;
    Master::SelectedPlayBox->Continue = resumed;
    // The fade takes several frames, and a second press during it would start another launch.
    EnableButtons(false);
    const float start = Time::Real();
    if (LoadingText) {
        LoadingText->Object().SetActive(true);
        LoadingText->Tint = Color(1, 1, 1, 0);
    }
    Panel* panel = BriefingPanel() ? BriefingPanel()->Get<Panel>() : nullptr;
    // The text fades in as the panel fades out: after 0.1 of the 0.25 seconds p is 0.4, so their
    // alphas are 0.4 and 0.6. The pass that reaches 1 sets the final values and does not wait
    // again.
    for (float p = 0; p < 1;) {
        p = std::clamp((Time::Real() - start) / FadeSeconds, 0.0f, 1.0f);
        if (LoadingText) LoadingText->Tint.a = p;
        if (panel) panel->Alpha = 1 - p;
        if (p < 1) co_await WaitRealSeconds(1.0f / 30);
    }
    if (SceneObject* briefing = BriefingPanel()) briefing->SetActive(false);
    if (InputManager::ActiveInputManager) InputManager::ActiveInputManager->SetCalibration();
    MenuMaster::PlaySceneLevel(Master::SelectedPlayBox->sceneName());
}

void Loading::Back() {
    if (Scene::Name() != "menu") {
        // The scene's name is read before the selection is cleared, since it decides which menu
        // opens.
        const bool flightSim = Master::SelectedPlayBox && Master::SelectedPlayBox->sceneName() == "scene6";
        Master::ActiveMenu = flightSim ? "FlightSimulator" : "Career";
        Master::SelectedPlayBox = nullptr;
        MenuMaster::PlaySceneLevel("menu");
        return;
    }
    StartRoutine(Close());
}

Routine Loading::Close() {
    EnableButtons(false);
    const float start = Time::Real();
    Panel* panel = BriefingPanel() ? BriefingPanel()->Get<Panel>() : nullptr;
    for (float p = 0; p < 1;) {
        p = std::clamp((Time::Real() - start) / FadeSeconds, 0.0f, 1.0f);
        if (panel) panel->Alpha = 1 - p;
        if (p < 1) co_await WaitRealSeconds(1.0f / 30);
    }
    // No wait follows the last pass of the fade, so the menu returns and the briefing goes within
    // the same frame.
    showMenuUnder(true);
    if (SceneObject* briefing = BriefingPanel()) briefing->SetActive(false);
    Object().SetActive(false);
}

} // namespace torvane
