/*
 * Pauses the flight while terrain loads and shows the progress reported to it, until Completed
 * lets the level resume or, if it has not started, begin its intro.
 */
#include "menus/flight/MenuViewLoadingTerrain.h"

#include "cockpit/AudioRadio.h"
#include "engine/ui/Widget.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/LevelStep.h"
#include "menus/framework/MenuUtils.h"

namespace torvane {

void MenuViewLoadingTerrain::InitView() {
    MenuView::InitView();
    UpdateProgress(0);
    Level& level = *Level::ActiveLevel;
    level.Radio->Pause();
    if (Master::GameState == eGameState::PLAYING && level.CurrentStep) level.CurrentStep->Displayed = false;
    MenuUtils::StartActivityIndicator();
    Master::SetPaused(true);
}

void MenuViewLoadingTerrain::UpdateProgress(float complete) {
    // Takes 0 to 1 and rounds down to whole units: 0.3333 gives a width of 266.
    ProgressBar->Size = {std::floor(complete * BarWidth), BarHeight};
}

void MenuViewLoadingTerrain::Completed() {
    MenuUtils::StopActivityIndicator();
    Level& level = *Level::ActiveLevel;
    if (level.Started) level.SetResumed();
    else level.StartIntro();
}

} // namespace torvane
