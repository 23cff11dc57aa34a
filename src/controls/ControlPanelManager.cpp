#include "controls/ControlPanelManager.h"

#include "controls/InputManager.h"

namespace torvane {

void ControlPanelManager::RadarClick() {
    InputManager::ActiveInputManager->NextRadarTarget();
}

void ControlPanelManager::LaunchClick() {
    InputManager::ActiveInputManager->SetLancio();
}

} // namespace torvane
