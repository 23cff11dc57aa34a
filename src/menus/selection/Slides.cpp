/*
 * Three carousels and the scenario tabs share the player's choice through `Master`. A page change
 * writes the scenario, aircraft or mission shown into `Master` and refreshes the texts. A click on
 * a scenario or aircraft then stores that choice in `Settings` and goes home, while a mission is
 * stored at each page change. The mission carousel gathers its entries from `Master::Scenario`
 * when enabled, so the scenario has to be set before that.
 */
#include "menus/selection/Slides.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "map/MenuViewWorld.h"
#include "menus/flight/Briefing.h"
#include "menus/flight/StartPanelManager.h"
#include "menus/framework/MenuMaster.h"
#include "menus/widgets/MenuWeatherManager.h"
#include "menus/widgets/UILabelWriter.h"
#include "navigation/KW_FlightPlan.h"
#include "world/KW_Main.h"

namespace torvane {

namespace {

void Write(UILabelWriter* writer, std::string_view text, bool animate) {
    if (writer) writer->setText(text, animate);
}

/// `Next` wins when both arrows can take the focus.
void FocusArrows(const Button* previous, const Button* next) {
    if (!Master::InputKeyboard) return;
    // Both arrows are tried and the loop does not stop at the first, so the last `Select` stands.
    for (const Button* arrow : {previous, next})
        if (arrow && arrow->Enabled() && arrow->Object().IsActive()) Focus::Select(&arrow->Object());
}

} // namespace

void ScenarioMenu::OnCreate() {
    // `tabsOns` is kept index for index with `tabs`: a missing tab still adds an empty handle, or
    // the marks after it would belong to the wrong tabs.
    tabsOns.clear();
    for (const auto& tab : tabs) tabsOns.emplace_back(tab ? tab->Object().FindChild("tabOn") : nullptr);
}

// The chosen tab is disabled while it is on, so it cannot be pressed again, and the others are
// enabled. The choice is stored per `ScenarioID`.
void ScenarioMenu::selectTab(int tab, bool /*withoutAnimation*/) {
    currentTabSelected = tab;
    Settings::SetInt(ScenarioID + "_tabSelected", tab);
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (tabs[i]) tabs[i]->SetEnabled(i != tab);
        if (i < static_cast<int>(tabsOns.size()) && tabsOns[i]) tabsOns[i]->SetActive(i == tab);
    }
}

int SlideScenario::SelectionPage() const {
    for (int i = 0; i < static_cast<int>(Scenarios.size()); ++i)
        if (Scenarios[i] && Scenarios[i]->ScenarioID == Master::Scenario) return i;
    return -1;
}

// A page without a scenario leaves `Master::Scenario` as it was, and the texts are written for
// that one. The identifier is itself the key of the title, and with "_desc" added the key of the
// description.
void SlideScenario::OnPageChanged() {
    if (page >= 0 && page < static_cast<int>(Scenarios.size()) && Scenarios[page])
        Master::Scenario = Scenarios[page]->ScenarioID;
    Write(Title, Localization::Get(Master::Scenario), false);
    Write(Description, Localization::Get(Master::Scenario + "_desc"), true);
}

// The page change has already put the scenario into `Master`; this makes the choice outlast the
// session.
void SlideScenario::ScenarioClick() {
    Log::Info("{}", Master::Scenario);
    Settings::SetString("Scenario", Master::Scenario);
    MenuMaster::instance->LoadView("Home");
}

void SlideScenario::BoxKeyUp() {
    FocusArrows(Prev, Next);
}

void SlideScenario::BackKeyUp(Key key) {
    if (key == Key::Down) BoxKeyUp();
}

// A page's number is its aircraft's place in `PageIds`, and counts only if the carousel has that
// many pages: "F104" is at 17, so with 12 pages the result is -1.
int SlideAircraft::SelectionPage() const {
    const auto* const found = std::ranges::find(PageIds, Master::Aircraft);
    const int index = found == std::end(PageIds) ? -1 : static_cast<int>(found - std::begin(PageIds));
    return index < pages ? index : -1;
}

void SlideAircraft::OnEnabled() {
    const int found = SelectionPage();
    if (found < 0) return;
    page = found;
    // The strip moves left by whole pages: page 3 with a page size of 400 puts it at x = -1200.
    if (Strip) Strip->SetLocalPosition({-float(page) * pagesize, 0, 0});
    PlaceCamera(0);
    Write(Title, Master::SelectedAircraftItem().Name, false);
    Write(Description, Master::SelectedAircraftItem().Details(), false);
}

void SlideAircraft::OnPageChanged() {
    // Both limits matter, since the number of pages and the length of `PageIds` may differ.
    if (page >= 0 && page < std::min(pages, static_cast<int>(std::size(PageIds)))) Master::Aircraft = PageIds[page];
    Write(Title, Master::SelectedAircraftItem().Name, false);
    Write(Description, Master::SelectedAircraftItem().Details(), true);
}

void SlideAircraft::AircraftClick() {
    Log::Info("{}", Master::Aircraft);
    Settings::SetString("Aircraft", Master::Aircraft);
    MenuMaster::instance->LoadView("Home");
}

std::vector<std::shared_ptr<PlayBox>> SlideMission::EntriesOf(std::string_view scenario) {
    std::vector<std::shared_ptr<PlayBox>> entries;
    for (const auto& box : PlayBox::PlayBoxes)
        if (box->ScenarioName == scenario) entries.push_back(box);
    return entries;
}

std::string SlideMission::PageCaption(const PlayBox& entry) {
    return entry.ButtonTitle != entry.TitleAndNumber ? entry.ButtonTitle : "";
}

std::string SlideMission::TextTitle(const PlayBox& entry) {
    if (entry.Title != entry.TitleAndNumber) return entry.Title;
    // A standalone entry's page already carries its title.
    const auto& points = KW_Main::FlightPlan.points;
    // A route needs two points to have a start and an end. With an empty result, `OnPageChanged`
    // lifts the description into the title's place.
    if (entry.ID != PlayBox::ResumableID || points.size() < 2) return {};
    const std::string miles =
        Master::AppCulture.Format(KW_Main::FlightPlan.TotalDistance * MenuViewWorld::NauticalMilesPerKm, "#,##0.0");
    return fmt::format("{} – {} · {} nm", points.front()->Ident, points.back()->Ident, miles);
}

int SlideMission::SelectionPage() const {
    if (Missions.empty()) return -1;
    // With nothing stored, the first entry's ID is the one wanted, so the first search finds page
    // 0. The second search runs only when the stored ID is not among the entries. The check for an
    // empty list must come first, because `front()` needs an element.
    const std::string wanted = Settings::GetString(StoredKey(Master::Scenario), Missions.front()->ID);
    for (int i = 0; i < static_cast<int>(Missions.size()); ++i)
        if (Missions[i]->ID == wanted) return i;
    // Or the entry chosen from the list.
    for (int i = 0; i < static_cast<int>(Missions.size()); ++i)
        if (Missions[i] == Master::SelectedPlayBox) return i;
    return -1;
}

// The order matters: the entries are gathered and `page` is brought into range before
// `PagesChanged` builds the pages, and only then is the stored entry looked up. Page 5 with three
// entries left becomes 2; with none it becomes 0, which `OnPageChanged` treats as no page.
void SlideMission::OnEnabled() {
    Missions = EntriesOf(Master::Scenario);
    pages = static_cast<int>(Missions.size());
    // An entry that has gone keeps the page only while the page still exists.
    page = std::clamp(page, 0, std::max(0, pages - 1));
    if (PagesChanged) PagesChanged(*this);
    if (const int found = SelectionPage(); found >= 0) {
        page = found;
        if (Strip) Strip->SetLocalPosition({-float(page) * pagesize, 0, 0});
    }
    // Called even if the page number is the same, because the entry behind it may be another one.
    OnPageChanged();
}

void SlideMission::OnPageChanged() {
    // Without an entry, the selection and the texts are cleared, so nothing of the previous
    // scenario's mission remains.
    if (page < 0 || page >= static_cast<int>(Missions.size())) {
        Master::SelectedPlayBox = nullptr;
        Write(Title, "", false);
        Write(Description, "", false);
        Write(Hint, "", false);
        Write(MissionRecord, "", false);
        OfferResume(false);
        return;
    }
    const auto& entry = Missions[page];
    Master::SelectedPlayBox = entry;
    // `SelectionPage` reads this key when the carousel is next enabled, and so returns to this
    // entry.
    Settings::SetString(StoredKey(Master::Scenario), entry->ID);
    const std::string title = TextTitle(*entry);
    Write(Title, title, false);
    RaiseText(title.empty());
    Write(Description, entry->BoxDescription, true);
    const bool mission = entry->playBoxType == PlayBox::PlayBoxType::Mission;
    const AircraftItem* aircraft = entry->AircraftItem();
    Write(Hint, mission && aircraft ? Text::Fill(Localization::Get("AircraftHint"), aircraft->Name) : "", true);
    Write(MissionRecord, mission && entry->record > 0 ? entry->formatValue(entry->record) : "", true);
    if (Forecast) Briefing::ShowForecast(*Forecast, true);
    OfferResume(StartPanelManager::CanContinue(*entry));
}

void SlideMission::RaiseText(bool untitled) {
    if (!Description) return;
    SceneObject& text = Description->Object();
    // The position is noted once, at the first call, and each later one is reckoned from it.
    // Adding the rise to the current position would move the text further with every untitled
    // entry.
    if (!textAt) textAt = text.LocalPosition();
    text.SetLocalPosition(*textAt + Vec3(0, untitled ? UntitledRise : 0, 0));
}

void SlideMission::OfferResume(bool offered) {
    if (!Resume || !Play) return;
    // The row may be hidden at this point, so the search has to include inactive objects.
    SceneObject* playInRow = Resume->FindDescendant("missions_play", Search::IncludeInactive);
    // Noted before the rows change places. The first test keeps a missing "missions_play" from
    // matching when nothing has the focus, as both would be null.
    const bool onPlay = Focus::Selected() && (Focus::Selected() == Play.Get() || Focus::Selected() == playInRow);
    Resume->SetActive(offered);
    Play->SetActive(!offered);
    // The keys stay on Fly, whichever row shows it.
    if (onPlay) Focus::Select(offered ? playInRow : Play.Get());
}

void SlideMission::BoxKeyUp() {
    FocusArrows(Prev, Next);
}

void SlideMission::BackKeyUp(Key key) {
    if (key == Key::Down) BoxKeyUp();
}

} // namespace torvane
