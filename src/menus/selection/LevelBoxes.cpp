#include "menus/selection/LevelBoxes.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/AircraftItem.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/selection/SelectionViews.h"

#include <algorithm>
#include <array>

namespace torvane {

namespace {

/// The entries that start on the catapult.
constexpr std::array<std::string_view, 5> CarrierStarts{"0126", "0226", "0326", "0426", "0526"};

void ShowMedal(Sprite* medal, bool shown, bool earned) {
    if (!medal) return;
    medal->Object().SetActive(shown);
    medal->Tint = Color{}.WithAlpha(earned ? 1 : MissionBox::Unearned);
}

} // namespace

Button* BaseBox::FindButton() const {
    return Object().GetInChildren<Button>(Search::IncludeInactive);
}

void MissionBox::OnStart() {
    if (PlayBoxID.empty()) return;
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
    Colorize(box.hasGold() || (training && box.record > 0) ? Completed : Color{});

    const bool carrierStart = std::ranges::find(CarrierStarts, box.ID) != CarrierStarts.end();
    if (button && carrierStart && !Master::SelectedAircraftItem().CarrierEnabled) button->SetEnabled(false);

    const bool medals =
        box.playBoxType == PlayBox::PlayBoxType::Mission || box.playBoxType == PlayBox::PlayBoxType::Challenge;
    ShowMedal(SprBronze.Get(), medals, box.hasBronze());
    ShowMedal(SprSilver.Get(), medals, box.hasSilver());
    ShowMedal(SprGold.Get(), medals, box.hasGold());
    if (LblScore) LblScore->Text = box.playBoxType == PlayBox::PlayBoxType::Mission ? box.formatValue(box.record) : "";
    if (training && box.record > 0 && SprChecked) SprChecked->SetActive(true);
}

void MissionBox::Colorize(Color color) {
    for (Control* control : Object().GetAllInChildren<Control>(Search::IncludeInactive)) {
        const bool isButton = dynamic_cast<Button*>(control) != nullptr;
        for (Control::Look& look : control->Looks) {
            look.Tints.Hover = look.Tints.Pressed = color;
            if (!isButton) continue;
            look.Tints.Normal = color;
            if (look.Target) look.Target->Tint = color;
        }
    }
}

void MissionBox::Play() {
    if (!playBox) return;
    MenuViewMissions::Prepare(*playBox);
    Master::SelectedPlayBox = playBox;
}

void FreeFlightBox::OnEnable() {
    const AircraftItem* aircraft = Master::FindAircraft(Master::Aircraft);
    if (Button* button = FindButton())
        button->SetEnabled(!(aircraft && !aircraft->CarrierEnabled && OnlyCarrierEnabled));
}

void TutorialBox::OnEnable() {
    if (LblTime)
        LblTime->Text =
            Settings::GetFloat(fmt::format("time_{}", MissionID), 0) > 0 ? Localization::Get("COMPLETED") : "";
    if (Button* button = FindButton()) button->SetEnabled(true);
}

} // namespace torvane
