/*
 * Works the on-screen sliders: it shows their highlights and decides each frame where an unheld
 * handle goes. The base class finds the parts once on creation, and the other methods rely on
 * those handles. The two returning kinds add their own step after the base's frame, and skip both
 * while the game is paused. A zone slider also writes to its linked ones, and its flag on them
 * keeps them from springing back on their own.
 */
#include "controls/widgets/Sliders.h"

#include "engine/ui/Slider.h"
#include "game/Master.h"

namespace torvane {

// Covers the fraction `weight` of the way left: from 0.5 to a rest of 0 with 0.1, it gives 0.45.
// Such steps only approach the rest, so the last 0.01 is a jump, which lets callers test for
// equality.
void SpringBack(Slider& slider, float rest, float weight) {
    const float value = Lerp(slider.Value(), rest, weight);
    slider.SetValue(std::abs(value - rest) < 0.01f ? rest : value);
}

void SingleControlManager_Slider::OnCreate() {
    slider = Object().Get<Slider>();
    foregroundWidget = Part("Foreground");
    thumbWidget = Part("Thumb");
    upEvidenceWidget = Part("Thumb/up");
    downEvidenceWidget = Part("Thumb/down");
    // Read before the hiding below, which writes these positions back to the arrows.
    if (upEvidenceWidget) upOriginalPosition = upEvidenceWidget->Object().LocalPosition();
    if (downEvidenceWidget) downOriginalPosition = downEvidenceWidget->Object().LocalPosition();
    hideEvidenceVerb({});
    SingleControlManager::OnCreate();
}

void SingleControlManager_Slider::setAlpha(float alpha) {
    Fade(getBoundWidget(), alpha);
    Fade(foregroundWidget, alpha);
    Fade(thumbWidget, alpha);
}

void SingleControlManager_Slider::setIsControlEnabled(bool enabled) {
    SingleControlManager::setIsControlEnabled(enabled);
    if (slider) slider->SetEnabled(enabled);
}

void SingleControlManager_Slider::showEvidenceVerb(std::string_view verb) {
    Show(upEvidenceWidget, verb == "up");
    Show(downEvidenceWidget, verb == "down");
}

void SingleControlManager_Slider::setEvidence(float evidence, std::string_view /*verb*/) {
    setAlpha(1);
    // An evidence of 0 still pulses at 0.5, and 1 at 1.
    Tint(thumbWidget, Pulse(0.5f + 0.5f * evidence));
    NudgeArrows(evidence);
}

void SingleControlManager_Slider::hideEvidenceVerb(std::string_view /*verb*/) {
    Tint(thumbWidget, {});
    Show(upEvidenceWidget, false);
    Show(downEvidenceWidget, false);
    NudgeArrows(0);
}

// Measures from the stored rest position, so repeated calls do not add up: evidence 0.5 with an
// amount of 30 is 15 from rest.
void SingleControlManager_Slider::NudgeArrows(float evidence) {
    const auto nudge = [&](Widget* arrow, Vec3 rest, Vec3 direction) {
        Fade(arrow, evidence);
        if (arrow) arrow->Object().SetLocalPosition(rest + direction * evidence * evidenceArrowMoveAmount);
    };
    nudge(upEvidenceWidget, upOriginalPosition, AxisY);
    nudge(downEvidenceWidget, downOriginalPosition, -AxisY);
}

void SingleControlManager_SliderAutoReturn::OnFrame(float dt) {
    if (Master::Paused()) return;
    SingleControlManager_Slider::OnFrame(dt);
    if (slider->Value() == ReleasePosition) return;
    // A locked slider returns even while pressed.
    if (!slider->Enabled()) {
        slider->SetValue(ReleasePosition);
        Object().Send("OnSliderChange");
    } else if (!isCurrentlyPressed) {
        SpringBack(*slider, ReleasePosition, dt * ReturnVelocity);
    }
}

float SingleControlManager_SliderZoneAutoReturn::PrimaryZoneValue() const {
    return InverseLerp(ReleasePosition, 1, slider->Value());
}

float SingleControlManager_SliderZoneAutoReturn::SecondaryZoneValue() const {
    return InverseLerp(ReleasePosition, 0, slider->Value());
}

void SingleControlManager_SliderZoneAutoReturn::SetPrimaryZoneValue(float value) {
    // Undoes `PrimaryZoneValue`: with a release position of 0.2, 0.5 becomes 0.6.
    slider->SetValue(ReleasePosition + (1 - ReleasePosition) * value);
}

void SingleControlManager_SliderZoneAutoReturn::CopyState(const SingleControlManager_SliderZoneAutoReturn& other) {
    slider->SetValue(other.slider->Value());
}

void SingleControlManager_SliderZoneAutoReturn::OnFrame(float dt) {
    if (Master::Paused()) return;
    SingleControlManager_Slider::OnFrame(dt);
    const float value = slider->Value();
    // Driving starts below the margin but ends only at the release position itself, so a value
    // hovering between the two changes nothing.
    if (isCurrentlyPressed && value < ReleasePosition - 0.001f) DriveLinked(true);
    else if (haveLinked && (!isCurrentlyPressed || value >= ReleasePosition)) DriveLinked(false);

    if (!isCurrentlyPressed && !linked && value < ReleasePosition)
        slider->SetValue(Lerp(value, ReleasePosition, dt * ReturnVelocity));
}

void SingleControlManager_SliderZoneAutoReturn::DriveLinked(bool driving) {
    haveLinked = driving;
    for (const auto& other : linkedSlider) {
        // Letting go clears the flag without copying a value; each slider then returns by itself.
        other->linked = driving;
        if (driving) other->CopyState(*this);
    }
}

} // namespace torvane
