/*
 * Passes a controller's button presses on to the host through `KNetworkManager`, or to the local
 * input manager for calibration and resuming. Each view pauses the game as it opens. The replay
 * buttons only forward a request and change nothing here.
 */
#include "menus/remote/RemoteFlightViews.h"

#include "aircraft/StateManager.h"
#include "controls/InputManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "game/Master.h"
#include "menus/flight/Briefing.h"
#include "menus/framework/MenuUtils.h"
#include "remote/KNetworkManager.h"

namespace torvane {

void RemoteFlightView::InitView() {
    MenuView::InitView();
    Master::SetPaused(true);
}

void RemoteFlightView::Restart() {
    Time::SetScale(1);
    MenuUtils::StartActivityIndicator();
    Scene::Load(Scene::Name());
}

void MenuViewStartRemote::StartLevel() {
    // Further presses do nothing, so the neutral position is not taken again in mid-flight.
    if (std::exchange(started, true)) return;
    InputManager::ActiveInputManager->SetCalibration();
    InputManager::ActiveInputManager->SetResumed();
}

void MenuViewPauseRemote::InitView() {
    RemoteFlightView::InitView();
    // Decided once, as the view opens, from the level time at that moment.
    GoRestart->SetEnabled(Briefing::MayRestartAt(StateManager::ActiveStateManager->LevelTime));
}

void MenuViewPauseRemote::Resume() {
    InputManager::ActiveInputManager->SetResumed();
}
void MenuViewPauseRemote::Exit() {
    KNetworkManager::instance->EndClient();
}

void MenuViewPauseRemote::Calibrate() {
    // Calibration comes before the controls resume, so that they start from the new neutral
    // position.
    InputManager::ActiveInputManager->SetCalibration();
    Resume();
}

void MenuViewEndRemote::Home() {
    // The host is asked first, while this scene still runs.
    KNetworkManager::instance->LoadNetworkMenuServer();
    // `MenuMasterMenu::FirstView` reads this in the menu scene. The empty name from
    // `MenuViewWinRemote` leaves the choice of view to that method.
    Master::ActiveMenu = HomeMenu();
    MenuUtils::StartActivityIndicator();
    Scene::Load("menu");
}

void MenuViewEndRemote::Replay() {
    KNetworkManager::instance->LoadReplayServer();
}

void MenuViewReplayRemote::Back() {
    KNetworkManager::instance->ReplayBackServer();
}
void MenuViewReplayRemote::RestartReplay() {
    KNetworkManager::instance->ReplayRestartServer();
}
void MenuViewReplayRemote::PlayPause() {
    KNetworkManager::instance->ReplayPlayPauseServer();
}
void MenuViewReplayRemote::View() {
    KNetworkManager::instance->ReplayViewServer();
}

} // namespace torvane
