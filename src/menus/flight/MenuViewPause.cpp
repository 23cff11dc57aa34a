/*
 * Shows the steps of the flight as a checklist, or the entry's description where no step has a
 * briefing message, and offers the ways on from a pause. InitView silences the flight's message
 * and hides its controls, then ShowChecklist builds the rows and raises Filled with the height
 * they take. The commands test Master::RemoteControlled before they act through the input manager,
 * the level, the menu or FlightActions.
 */
#include "menus/flight/MenuViewPause.h"

#include "cockpit/GUIMessage.h"
#include "controls/InputManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "levels/steps/FlightSteps.h"
#include "menus/flight/Briefing.h"
#include "menus/flight/FlightActions.h"
#include "menus/framework/MenuMaster.h"
#include "menus/widgets/UILabelWriter.h"

namespace torvane {

namespace {

/// A list that is too long shows what is to be done next.
std::vector<const LevelStep*> ListedSteps(const Level& level) {
    // The steps stay owned by the level, so the pointers must not outlive its list.
    std::vector<const LevelStep*> steps;
    for (const auto& step : level.Steps)
        if (!step->MessageBriefing.empty()) steps.push_back(step.get());
    // With 14 steps, 6 of them accomplished, the 8 open ones are listed. With only 2 accomplished,
    // 12 remain and the first 10 are kept. Up to 10 steps, the accomplished ones stay in the list
    // with their tick.
    if (steps.size() > MenuViewPause::MaxRows)
        std::erase_if(steps, [](const LevelStep* step) { return step->Accomplished; });
    if (steps.size() > MenuViewPause::MaxRows) steps.resize(MenuViewPause::MaxRows);
    return steps;
}

} // namespace

void MenuViewPause::InitView() {
    MenuView::InitView();
    Level& level = *Level::ActiveLevel;
    FullTitleAndNumber->Text = Briefing::Header();
    level.GUIMessage->Stop();
    level.Controls->SetActive(false);
    ShowChecklist();
    GoRestart->SetEnabled(Briefing::MayRestartAt(level.LevelTime));
}

void MenuViewPause::CloseView() {
    ClearChecklist();
    MenuView::CloseView();
}

void MenuViewPause::ShowChecklist() {
    ClearChecklist();
    const std::vector<const LevelStep*> steps = ListedSteps(*Level::ActiveLevel);
    briefingText->setText(steps.empty() ? Master::SelectedPlayBox->BoxDescription : "", false);
    for (const LevelStep* step : steps) {
        SceneObject& row = Scene::Instantiate("Menu/Step", &Grid->Object());
        row.GetInChildren<Label>()->Text = step->MessageBriefing;
        if (step->Accomplished) row.GetInChildren<Sprite>()->Name = "briefing_check_box_on";
    }
    Grid->Reposition();
    // Raised last, since the text's printed size depends on the setText above. A checklist takes
    // one cell height a step: 4 rows of 30 give 120.
    Filled.Raise(steps.empty() ? briefingText->Object().Get<Label>()->PrintedSize().y : Grid->Cell.y * steps.size());
}

void MenuViewPause::ClearChecklist() {
    // A destroyed row lasts until the end of the frame, and must not take a cell meanwhile.
    for (SceneObject* row : Grid->Object().Children()) row->SetActive(false);
    Grid->Object().DestroyChildren();
}

void MenuViewPause::Resume() {
    if (!Master::RemoteControlled) InputManager::ActiveInputManager->SetResumed();
}

void MenuViewPause::Map() {
    if (!Master::RemoteControlled) MenuMaster::instance->LoadViewImmediate("Map");
}

void MenuViewPause::Exit() {
    if (Master::RemoteControlled) return;
    Master::SetPaused(false);
    Time::SetScale(1);
    Level& level = *Level::ActiveLevel;
    // The cast also gives null when there is no current step, so a free flight outside its
    // LevelStep_FreeFlight ends in GameOver like the other entries.
    if (Briefing::IsFreeRoaming() && dynamic_cast<LevelStep_FreeFlight*>(level.CurrentStep)) {
        level.CurrentStep->Accomplished = true;
        level.Win();
    } else {
        level.GameOver(Localization::Get("msg_flightexit"));
    }
}

void MenuViewPause::Restart() {
    if (Master::RemoteControlled) return;
    InputManager::ActiveInputManager->SetCalibration();
    FlightActions::Restart();
}

void MenuViewPause::Calibrate() {
    if (Master::RemoteControlled) return;
    InputManager::ActiveInputManager->SetCalibration();
    Resume();
}

} // namespace torvane
