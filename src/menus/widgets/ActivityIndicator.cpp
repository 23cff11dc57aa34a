/*
 * Shows, hides and turns the waiting mark; hiding also disables the behaviour, and the turn is
 * measured in real time, not by the frame's dt.
 */
#include "menus/widgets/ActivityIndicator.h"

#include "engine/scene/Time.h"

namespace torvane {

void ActivityIndicator::Show(bool blockInteraction) {
    m_panel->SetActive(true);
    m_background->SetActive(blockInteraction);
    SetEnabled(true);
}

void ActivityIndicator::Hide() {
    m_panel->SetActive(false);
    SetEnabled(false);
}

void ActivityIndicator::OnFrame(float /*dt*/) {
    m_loading->RotateLocal({0, 0, -m_speed * Time::RealDelta()});
}

} // namespace torvane
