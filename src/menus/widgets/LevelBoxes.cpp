/*
 * Fills the menu's level boxes and decides whether their buttons can be pressed. A MissionBox
 * finds its entry in OnStart or is given one through Init, which writes the texts, tints the
 * controls and sets the medals; Play later passes that entry to Master. The free flight and
 * tutorial boxes hold no entry and work out their state again whenever they are enabled.
 */
#include "menus/widgets/LevelBoxes.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/selection/SelectionViews.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// The catapult starts, which an aircraft that cannot use the carrier cannot fly.
constexpr std::string_view CarrierStarts[] = {"0126", "0226", "0326", "0426", "0526"};

// A null widget is accepted, so a scene may leave out parts of a box.
void SetShown(Widget* widget, bool shown) {
    if (widget) widget->Object().SetActive(shown);
}

void SetText(Label* label, std::string_view text) {
    if (label) label->Text = text;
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
    using enum PlayBox::PlayBoxType;
    playBox = std::move(entry);
    const PlayBox& box = *playBox;
    SetText(LblNumber, fmt::format("{:02}", box.index));
    SetText(LblTitle, box.ButtonTitle);
    SetText(LblDescription, box.ButtonDescription);
    SetText(LblOnline, "");
    SetShown(SprChecked, false);
    SetShown(SprLocked, false);

    Button* button = FindButton();
    // Init can run again with another entry, so the button is switched on before the carrier test
    // below may switch it off.
    if (button) button->SetEnabled(true);
    const bool trained = box.playBoxType == Tutorials && box.record > 0;
    // A tutorial is done with any record above 0, while the other kinds need gold.
    Colorize(box.hasGold() || trained);
    if (button && !Master::SelectedAircraftItem().CarrierEnabled &&
        std::ranges::find(CarrierStarts, box.ID) != std::end(CarrierStarts))
        button->SetEnabled(false);

    const bool medals = box.playBoxType == Mission || box.playBoxType == Challenge;
    ShowMedals(medals);
    SetText(LblScore, box.playBoxType == Mission ? box.formatValue(box.record) : "");
    if (trained) SetShown(SprChecked, true);
}

void MissionBox::ShowMedals(bool shown) {
    const PlayBox& box = *playBox;
    const std::pair<Widget*, bool> medals[] = {
        {SprBronze.Get(), box.hasBronze()}, {SprSilver.Get(), box.hasSilver()}, {SprGold.Get(), box.hasGold()}};
    for (const auto [medal, earned] : medals) {
        SetShown(medal, shown);
        if (medal) medal->Tint.a = earned ? 1 : UnearnedAlpha;
    }
}

// The scene's colours stand for white: a completed box takes them through green.
void MissionBox::Colorize(bool completed) {
    const std::vector<Control*> controls = Object().GetAllInChildren<Control>(Search::IncludeInactive);
    // The colours are saved on the first call alone, before any tint. Later calls match them by
    // index, so they rely on the controls and looks keeping their order.
    if (original.empty())
        for (const Control* control : controls) {
            auto& colours = original.emplace_back();
            for (const Control::Look& look : control->Looks) colours.push_back(look.Tints);
        }
    const Color tint = completed ? Completed : Color(1, 1, 1, 1);
    for (std::size_t i = 0; i < controls.size() && i < original.size(); ++i) {
        Control& control = *controls[i];
        const bool isButton = dynamic_cast<Button*>(&control) != nullptr;
        for (std::size_t j = 0; j < control.Looks.size() && j < original[i].size(); ++j) {
            Control::Colors& colours = control.Looks[j].Tints;
            // The tint multiplies the saved colours, not the current ones, so repeated calls do
            // not add up: a hover red of 0.8 becomes 0.3 each time, where a second pass over the
            // result would give 0.1125.
            const Control::Colors& made = original[i][j];
            colours.Hover = made.Hover * tint;
            colours.Pressed = made.Pressed * tint;
            // Controls that are not buttons keep their resting colour and turn green only when
            // hovered or pressed.
            if (isButton) colours.Normal = made.Normal * tint;
        }
        control.ShowState();
    }
}

bool MissionBox::Play() {
    // A box without an entry, or one that Prepare refuses, leaves the earlier selection in place.
    if (!playBox || !MenuViewMissions::Prepare(*playBox)) return false;
    Master::SelectedPlayBox = playBox;
    return true;
}

void FreeFlightBox::OnEnable() {
    const AircraftItem* aircraft = nullptr;
    for (const AircraftItem* item : Master::AircraftsAvailable)
        if (item->ID == Master::Aircraft) aircraft = item;
    Button* button = FindButton();
    // An aircraft missing from the list leaves the pointer null and the button on. It goes off
    // only when the aircraft is found, cannot use the carrier and the box demands it.
    if (button) button->SetEnabled(!(aircraft && !aircraft->CarrierEnabled && OnlyCarrierEnabled));
}

void TutorialBox::OnEnable() {
    // The time is stored under "time_" and the lesson's id; a missing one reads as 0 and counts as
    // not completed.
    const bool completed = Settings::GetFloat(fmt::format("time_{}", MissionID), 0) > 0;
    if (LblTime) LblTime->Text = completed ? Localization::Get("COMPLETED") : "";
    if (Button* button = FindButton()) button->SetEnabled(true);
}

} // namespace torvane
