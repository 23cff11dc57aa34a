/*
 * Extends a switch with a slider and its thumb, and highlights either the gear or the brake. Once
 * neither the control nor the slider is pressed, each frame springs the slider back towards
 * ReleasePosition if AutoReturn is set. During a pause neither that nor the switch's own frame
 * runs.
 */
#include "controls/widgets/SingleControlManager_Slider_And_Switch.h"

#include "controls/widgets/Sliders.h"
#include "engine/ui/Slider.h"
#include "game/Master.h"

namespace torvane {

void SingleControlManager_Slider_And_Switch::OnCreate() {
    slider = Part<Slider>("Slider");
    thumbWidget = Part("Thumb");
    brakeEvidenceWidget = Part("Thumb/brakeEvidence");
    gearEvidenceWidget = Part("gearEvidence");
    if (brakeEvidenceWidget) brakeOriginalPosition = brakeEvidenceWidget->Object().LocalPosition();
    SingleControlManager_Switch::OnCreate();
}

void SingleControlManager_Slider_And_Switch::OnFrame(float dt) {
    if (Master::Paused()) return;
    SingleControlManager_Switch::OnFrame(dt);
    if (AutoReturn && slider && !isCurrentlyPressed && !slider->IsPressed())
        SpringBack(*slider, ReleasePosition, dt * ReturnVelocity);
}

void SingleControlManager_Slider_And_Switch::setAlpha(float alpha) {
    SingleControlManager_Switch::setAlpha(alpha);
    Fade(Part("Slider"), alpha);
    Fade(thumbWidget, alpha);
}

void SingleControlManager_Slider_And_Switch::setIsControlEnabled(bool enabled) {
    // Inactive children are included, so that a touch area hidden now has the right state when it
    // appears.
    for (TouchArea* area : Object().GetAllInChildren<TouchArea>(Search::IncludeInactive)) area->SetEnabled(enabled);
}

void SingleControlManager_Slider_And_Switch::showEvidenceVerb(std::string_view verb) {
    // A faded control has to be fully visible for its highlight to be seen.
    setAlpha(1);
    Show(gearEvidenceWidget, verb == "gear");
    Show(brakeEvidenceWidget, verb == "brakedown");
}

void SingleControlManager_Slider_And_Switch::setEvidence(float evidence, std::string_view verb) {
    // Both brake verbs pulse the thumb, but only "brakedown" has the arrow shown.
    if (verb == "brake" || verb == "brakedown") Tint(thumbWidget, Pulse(evidence));
    Fade(gearEvidenceWidget, evidence);
    Fade(brakeEvidenceWidget, evidence);
    // Reckoned from the stored position, so the steps do not add up: at an evidence of 0.5 and an
    // amount of 40, the arrow is 20 below it.
    if (brakeEvidenceWidget)
        brakeEvidenceWidget->Object().SetLocalPosition(brakeOriginalPosition -
                                                       AxisY * evidence * evidenceArrowMoveAmount);
}

void SingleControlManager_Slider_And_Switch::hideEvidenceVerb(std::string_view /*verb*/) {
    Show(gearEvidenceWidget, false);
    Show(brakeEvidenceWidget, false);
}

} // namespace torvane
