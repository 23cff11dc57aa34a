/*
 * Runs the panel side of a remote flight. Creation indexes the controls by name and shows the
 * panel, and the start pauses the game here and sends the host the chosen playbox, aircraft, fuel
 * and flight plan. After that, each frame only decides whether the launch button is visible.
 */
#include "remote/RemoteController.h"

#include "aircraft/StateManager.h"
#include "controls/ControlPanelManager.h"
#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/core/Log.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/flight/Briefing.h"
#include "menus/framework/MenuUtils.h"
#include "remote/KNetworkManager.h"
#include "remote/NetworkMain.h"
#include "world/KW_Main.h"

namespace torvane {

void RemoteController::OnCreate() {
    instance = this;
    KNetworkManager::EnsureExists();
    StateManager& snapshot = *StateManager::ActiveStateManager;
    snapshot.ControlModeFull = snapshot.ControlModeSimulation = true;
    // A name that occurs twice keeps its first control, because emplace does not replace an entry.
    for (auto* control : Controls->GetAllInChildren<SingleControlManager>(Search::IncludeInactive))
        SingleControls.emplace(control->Object().Name, control);
    Controls->SetActive(true);
}

void RemoteController::OnStart() {
    MenuUtils::StopActivityIndicator();
    Master::SetPaused(true);
    const PlayBox& entry = *Master::SelectedPlayBox;
    // Picked once and kept, so that the panel shown, the log and the host's request name the same
    // aircraft even when a competition draws it at random.
    const std::string aircraft = Briefing::IsCompetition() ? Master::GetRandomAircraft() : Master::Aircraft;
    Controls->Get<ControlPanelManager>()->ShowControlOf(aircraft);

    Log::Info("{} {}", entry.ID, aircraft);
    NetworkMain::StartServerLevel(entry.ID, aircraft, entry.AircraftItem()->GetSettingFuelKg(),
                                  KW_Main::UserFlightPlan.SerializeData());
    Master::GameState = eGameState::PLAYING;
}

void RemoteController::OnFrame(float /*dt*/) {
    const bool onCatapult = InputManager::ActiveInputManager->StatoAereo == eAereoState::LANCIOPRONTO;
    ControlPanelManager::instance->LaunchButton->SetActive(onCatapult);
}

void RemoteController::SynchroniseControls() {
    for (const auto& [name, control] : SingleControls) control->Object().Send("Start");
}

} // namespace torvane
