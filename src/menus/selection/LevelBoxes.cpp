/*
 * Fills the boxes that offer missions, free flights and trainings, and decides whether their
 * buttons can be pressed. MissionBox takes its data from a catalogue entry in Init, while the
 * other two refresh on each enabling from the chosen aircraft or the stored settings. Init may run
 * again with another entry, so it sets the widgets anew, and Colorize works from saved colours.
 * Play readies the shared entry and makes it the selected one.
 */
#include "menus/selection/LevelBoxes.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/PlayBox.h"
#include "menus/selection/SelectionViews.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace torvane {

namespace {

/// The entries that start on the catapult.
constexpr std::array<std::string_view, 5> CarrierStarts{"0126", "0226", "0326", "0426", "0526"};

void ShowMedal(Sprite* medal, bool shown, bool earned) {
    if (!medal) return;
    medal->Object().SetActive(shown);
    // A medal keeps the metal that the scene gave it.
    medal->Tint.a = earned ? 1 : MissionBox::Unearned;
}

} // namespace

Button* BaseBox::FindButton() const {
    return Object().GetInChildren<Button>(Search::IncludeInactive);
}

void MissionBox::OnStart() {
    if (PlayBoxID.empty()) return;
    // An id that the catalogue lacks is passed over too, since Init dereferences its entry.
    if (auto entry = PlayBox::Find(PlayBoxID)) Init(std::move(entry));
}

void MissionBox::Init(std::shared_ptr<PlayBox> entry) {
    playBox = std::move(entry);
    const PlayBox& box = *playBox;
    if (LblNumber) LblNumber->Text = fmt::format("{:02}", box.index);
    if (LblTitle) LblTitle->Text = box.ButtonTitle;
    if (LblDescription) LblDescription->Text = box.ButtonDescription;
    if (LblOnline) LblOnline->Text.clear();
    if (SprChecked) SprChecked->SetActive(false);

    // Every entry is open to the player.
    if (SprLocked) SprLocked->SetActive(false);
    Button* button = FindButton();
    if (button) button->SetEnabled(true);

    const bool training = box.playBoxType == PlayBox::PlayBoxType::Tutorials;
    // Gold completes an entry; for a training a record above 0 is enough.
    Colorize(box.hasGold() || (training && box.record > 0) ? Completed : Color{});

    const bool carrierStart = std::ranges::find(CarrierStarts, box.ID) != CarrierStarts.end();
    // This comes after the general enabling above, so that the refusal wins for an aircraft that
    // cannot use the carrier.
    if (button && carrierStart && !Master::SelectedAircraftItem().CarrierEnabled) button->SetEnabled(false);

    const bool medals =
        box.playBoxType == PlayBox::PlayBoxType::Mission || box.playBoxType == PlayBox::PlayBoxType::Challenge;
    ShowMedal(SprBronze.Get(), medals, box.hasBronze());
    ShowMedal(SprSilver.Get(), medals, box.hasSilver());
    ShowMedal(SprGold.Get(), medals, box.hasGold());
    if (LblScore) LblScore->Text = box.playBoxType == PlayBox::PlayBoxType::Mission ? box.formatValue(box.record) : "";
    if (training && box.record > 0 && SprChecked) SprChecked->SetActive(true);
}

// The scene's colours stand for white, so that a box keeps its look and only takes the tint.
void MissionBox::Colorize(Color color) {
    // The colours are saved while the list is still empty, before the first tint. Tinting from
    // them keeps a second call from darkening the box further: a white look's red stays at 0.375
    // and does not drop to 0.14.
    const std::vector<Control*> controls = Object().GetAllInChildren<Control>(Search::IncludeInactive);
    if (original.empty())
        for (const Control* control : controls)
            for (const Control::Look& look : control->Looks)
                original.emplace_back(look.Tints, look.Target ? look.Target->Tint : Color{});
    std::size_t next = 0;
    for (Control* control : controls) {
        const bool isButton = dynamic_cast<Button*>(control) != nullptr;
        for (Control::Look& look : control->Looks) {
            if (next == original.size()) return;
            // The saved entry is taken before the button check, so that the index keeps step with
            // the looks of other controls, of which only the hover and pressed tints change.
            const auto& [tints, widget] = original[next++];
            look.Tints.Hover = tints.Hover * color;
            look.Tints.Pressed = tints.Pressed * color;
            if (!isButton) continue;
            look.Tints.Normal = tints.Normal * color;
            if (look.Target) look.Target->Tint = widget * color;
        }
    }
}

void MissionBox::Play() {
    if (!playBox) return;
    // Prepare may write weather and text into the entry and may draw another aircraft, so it runs
    // before the entry is selected.
    MenuViewMissions::Prepare(*playBox);
    Master::SelectedPlayBox = playBox;
}

void FreeFlightBox::OnEnable() {
    const AircraftItem* aircraft = Master::FindAircraft(Master::Aircraft);
    // An aircraft that the lookup does not find is not refused.
    if (Button* button = FindButton()) button->SetEnabled(!aircraft || aircraft->CarrierEnabled || !OnlyCarrierEnabled);
}

// The time is stored under "time_" and MissionID. A missing one counts as 0, which leaves the
// label empty.
void TutorialBox::OnEnable() {
    if (LblTime)
        LblTime->Text =
            Settings::GetFloat(fmt::format("time_{}", MissionID), 0) > 0 ? Localization::Get("COMPLETED") : "";
    if (Button* button = FindButton()) button->SetEnabled(true);
}

} // namespace torvane
