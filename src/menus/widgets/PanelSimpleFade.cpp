/*
 * Drives a panel's alpha from the real time passed since StartFade, and sends the end message when
 * progress reaches 1.
 */
#include "menus/widgets/PanelSimpleFade.h"

#include "engine/scene/Time.h"
#include "engine/ui/Panel.h"

namespace torvane {

PanelSimpleFade::PanelSimpleFade() {
    Listen("StartFade", [this] { StartFade(); });
}

void PanelSimpleFade::OnCreate() {
    Show(0);
    // Activating the object later runs OnEnable, which starts the fade if autoStart is set.
    if (inverse) Object().SetActive(false);
}

void PanelSimpleFade::OnEnable() {
    if (autoStart) StartFade();
}

void PanelSimpleFade::StartFade() {
    Show(0);
    started = true;
    startTime = Time::Real();
}

void PanelSimpleFade::OnFrame(float /*dt*/) {
    if (!started) return;
    const float progress = Clamp01((Time::Real() - startTime) / timeToFade);
    Show(progress);
    // Cleared before the message goes out, so that a receiver may start the fade again.
    started = progress < 1;
    if (!started && AtEndTargetObject && !AtEndTargetMessage.empty()) AtEndTargetObject->Send(AtEndTargetMessage);
}

void PanelSimpleFade::Show(float progress) {
    Object().Get<Panel>()->Alpha = inverse ? progress : 1 - progress;
}

} // namespace torvane
