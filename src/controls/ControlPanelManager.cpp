/*
 * Switches on the control special to an aircraft type, and passes the panel's two buttons on to
 * the active input manager, which must exist when they are clicked.
 */
#include "controls/ControlPanelManager.h"

#include "controls/InputManager.h"

namespace torvane {

// Nothing is switched off here, so a group shown for an earlier type stays on.
void ControlPanelManager::ShowControlOf(std::string_view aircraft) const {
    if (aircraft == "F14" || aircraft == "TORNADO") ControlsWings->SetActive(true);
    else if (aircraft == "HAR" || aircraft == "F35") ControlsVertical->SetActive(true);
    else if (aircraft == "C130") ControlsRocket->SetActive(true);
}

void ControlPanelManager::RadarClick() {
    InputManager::ActiveInputManager->NextRadarTarget();
}

void ControlPanelManager::LaunchClick() {
    InputManager::ActiveInputManager->SetLancio();
}

} // namespace torvane
