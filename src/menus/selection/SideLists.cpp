/*
 * Builds the side lists of scenarios, aircraft and missions, and keeps their rows in step with the
 * selection held in Master. A manager creates one row for each item, hands it the carousel and
 * then loads it. A click writes the row's item into Master and reloads the carousel; the highlight
 * follows separately, because each row compares the selection with its own item every frame.
 * Picking a page in the carousel therefore lights the right row as well.
 */
#include "menus/selection/SideLists.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/selection/Slides.h"

namespace torvane {

// Row 3 stands at y -150. The pitch is the one by which the carousel moves the list for each page,
// so the two stay aligned.
Vec3 RowPosition(int index) {
    return {32, -Carousel::SideListPitch * float(index), 0};
}

void ListItem::OnCreate() {
    if (button) button->Clicked.Subscribe(*this, [this] { Action(); });
}

void ListItem::checkAvailable() const {
    if (sprStatus) sprStatus->Tint = statusAvailable;
}

void ListItem::OnEnable() {
    // Forgetting the last selection makes the next frame set the row's look again, even if the
    // selection is the same.
    lastSelection.reset();
    CallEvery("checkAvailable", 1, 2, [this] { checkAvailable(); });
}

void ListItem::OnDisable() {
    // Ends the repeated call that OnEnable started, so that enabling the row again does not add a
    // second one.
    CancelCall("checkAvailable");
}

void ListItem::OnFrame(float /*dt*/) {
    const std::string selection = Selection();
    // The tweens are started only when the selection changes, not on each frame.
    if (lastSelection == selection) return;
    const bool selected = selection == Item();
    for (Tween* tween : {scale.Get(), font.Get()}) {
        if (!tween) continue;
        if (selected) tween->PlayForward();
        else tween->PlayReverse();
    }
    // The selected row cannot be clicked, so it does not reload the carousel for the page already
    // shown.
    if (button) button->SetEnabled(!selected);
    if (title) title->Tint = selected ? textSelected : textNormal;
    lastSelection = selection;
}

void ScenarioListItem::Load(const ScenarioItem& item) {
    // Only the address is kept, so the item must outlive the row.
    scenario = &item;
    if (sprMark) sprMark->SetActive(item.isNew);
    if (title) title->Text = Localization::Get(item.ID);
    Object().SetActive(true);
    checkAvailable();
}

void ScenarioListItem::Action() {
    if (!scenario) return;
    Master::Scenario = scenario->ID;
    if (carousel) carousel->ReloadLoadScenario();
}

std::string ScenarioListItem::Selection() const {
    return Master::Scenario;
}

std::string ScenarioListItem::Item() const {
    return scenario ? scenario->ID : "";
}

void AircraftListItem::Load(const AircraftItem& item) {
    // This points into Master::Aircrafts, whose items must stay where they are while the rows
    // exist.
    aircraft = &item;
    if (sprMark) sprMark->SetActive(item.isNew);
    if (title) title->Text = item.Name;
    Object().SetActive(true);
    checkAvailable();
}

void AircraftListItem::Action() {
    if (!aircraft) return;
    Master::Aircraft = aircraft->ID;
    if (carousel) carousel->ReloadLoadAircraft();
}

std::string AircraftListItem::Selection() const {
    return Master::Aircraft;
}

std::string AircraftListItem::Item() const {
    return aircraft ? aircraft->ID : "";
}

void MissionListItem::Load(std::shared_ptr<PlayBox> item) {
    // Unlike the other rows, this one shares ownership of its item, which must not be null here.
    playbox = std::move(item);
    if (title) title->Text = playbox->Title;
    // In this list the mark stands for a mission with a record, not for a new item; a challenge
    // goes without it.
    if (sprMark) sprMark->SetActive(playbox->playBoxType == PlayBox::PlayBoxType::Mission && playbox->record > 0);
    Object().SetActive(true);
    checkAvailable();
}

void MissionListItem::Action() {
    if (!playbox) return;
    Master::SelectedPlayBox = playbox;
    // The carousel opens on the stored entry, so the row's choice is stored first.
    Settings::SetString(SlideMission::StoredKey(Master::Scenario), playbox->ID);
    if (carousel) carousel->ReloadLoadMission();
}

std::string MissionListItem::Selection() const {
    return Master::SelectedPlayBox ? Master::SelectedPlayBox->ID : "";
}

std::string MissionListItem::Item() const {
    return playbox ? playbox->ID : "";
}

void ScenarioListManager::refreshSlideScenario() const {
    if (slideScenario) slideScenario->ReloadLoadScenario();
}

void ScenarioListManager::OnStart() {
    int index = 0;
    for (const std::string_view id : Order) {
        const ScenarioItem* item = Master::FindScenario(id);
        // An unknown id is skipped before the index advances, so it leaves no gap between the
        // rows.
        if (!item) continue;
        SceneObject& row = Scene::Instantiate(RowTemplate, &Object());
        row.SetLocalPosition(RowPosition(index++));
        // The template must carry the row's component, as the result is dereferenced unchecked.
        auto& rowItem = *row.Get<ScenarioListItem>();
        rowItem.carousel = slideScenario;
        rowItem.Load(*item);
    }
}

void AircraftListManager::refreshSlideAircraft() const {
    if (slideAircraft) slideAircraft->ReloadLoadAircraft();
}

void AircraftListManager::OnStart() {
    int index = 0;
    // The rows follow the order of Master::Aircrafts and are built once, when the list starts.
    for (const AircraftItem& item : Master::Aircrafts) {
        SceneObject& row = Scene::Instantiate(RowTemplate, &Object());
        row.SetLocalPosition(RowPosition(index++));
        auto& rowItem = *row.Get<AircraftListItem>();
        rowItem.carousel = slideAircraft;
        rowItem.Load(item);
    }
}

void MissionListManager::refreshSlideMission() const {
    if (slideMission) slideMission->ReloadLoadMission();
}

// The rows depend on the chosen scenario, so they are built on each opening and destroyed on
// closing, while the other two lists keep theirs.
void MissionListManager::OnEnable() {
    int index = 0;
    for (auto& entry : SlideMission::EntriesOf(Master::Scenario)) {
        SceneObject& row = Scene::Instantiate(RowTemplate, &Object());
        row.SetLocalPosition(RowPosition(index++));
        auto& rowItem = *row.Get<MissionListItem>();
        rowItem.carousel = slideMission;
        rowItem.Load(entry);
        items.emplace_back(&row);
    }
}

void MissionListManager::OnDisable() {
    // A row that is already gone is skipped. Clearing the list afterwards lets the next opening
    // start with no old handles.
    for (const auto& row : items)
        if (row) row->Destroy();
    items.clear();
}

} // namespace torvane
