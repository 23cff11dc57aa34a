/*
 * Fades a picture and highlights three kinds of display. For a highlight, showEvidenceVerb()
 * chooses the parts by the verb, setEvidence() animates them by its strength, and
 * hideEvidenceVerb() undoes the choice. The label and the radar keep the original tint of what
 * they colour, since the pulse overwrites it.
 */
#include "controls/widgets/Displays.h"

#include "engine/ui/Widget.h"

namespace torvane {

namespace {

constexpr std::string_view TiltHelpers[] = {"rotate_help", "pitch_help"};

} // namespace

void SingleControlManager_Sprite::OnCreate() {
    if (!backgroundWidget) backgroundWidget = Part("Background");
    SingleControlManager::OnCreate();
}

void SingleControlManager_Sprite::setAlpha(float alpha) {
    if (backgroundWidget && backgroundWidget->Object().Name == "Background") Fade(backgroundWidget, alpha);
}

Widget* SingleControlManager_Label::getBoundWidget() const {
    return valueLabel ? valueLabel.Get() : Part("Value");
}

void SingleControlManager_Label::OnCreate() {
    valueLabel = getBoundWidget();
    valueLabelOriginalColor = valueLabel->Tint;
    // Only a part that is looked up by name gets hidden here; one that was assigned beforehand
    // keeps its visibility.
    const auto findHidden = [this](Handle<Widget>& part, std::string_view name) {
        if (part) return;
        part = Part(name);
        Show(part, false);
    };
    findHidden(deltaValueLabel, "DeltaValue");
    findHidden(down, "down");
    findHidden(up, "up");
    SingleControlManager::OnCreate();
}

void SingleControlManager_Label::showEvidenceVerb(std::string_view verb) {
    Show(down, verb == "down");
    Show(up, verb == "up");
    Show(deltaValueLabel, verb == "down" || verb == "up");
}

void SingleControlManager_Label::setEvidence(float evidence, std::string_view /*verb*/) {
    Tint(valueLabel, Pulse(evidence));
    Fade(down, evidence);
    Fade(up, evidence);
}

void SingleControlManager_Label::hideEvidenceVerb(std::string_view /*verb*/) {
    showEvidenceVerb({});
    Tint(valueLabel, valueLabelOriginalColor);
}

void SingleControlManager_Radar::showEvidenceVerb(std::string_view verb) {
    // Two verbs differ from the path of their part; the others are used as the child's name
    // directly. If no such child is found, the previous target stays.
    if (Widget* part = Part(verb == "Radar" ? "Background" : verb == "PointTo" ? "targetPivot/PointTo" : verb))
        evidenceTarget = part;
    if (!evidenceTarget) return;
    originalColor = evidenceTarget->Tint;
    // A frame drawn for the highlight alone stays hidden until it is asked for.
    shownForEvidence = !evidenceTarget->Object().ActiveSelf();
    // ActiveSelf() must be read before this call, or a hidden part would count as shown and stay
    // visible after the highlight.
    Show(evidenceTarget, true);
}

void SingleControlManager_Radar::setEvidence(float evidence, std::string_view /*verb*/) {
    Tint(evidenceTarget, Pulse(evidence));
}

void SingleControlManager_Radar::hideEvidenceVerb(std::string_view /*verb*/) {
    Tint(evidenceTarget, originalColor);
    if (shownForEvidence) Show(evidenceTarget, false);
    shownForEvidence = false;
}

void SingleControlManager_TutorialIndicators::OnCreate() {
    // Ending a highlight that never began hides both pictures until a verb names one.
    hideEvidenceVerb({});
    SingleControlManager::OnCreate();
}

void SingleControlManager_TutorialIndicators::showEvidenceVerb(std::string_view verb) {
    for (std::string_view helper : TiltHelpers) Show(Part(helper), verb == helper);
}

void SingleControlManager_TutorialIndicators::setEvidence(float evidence, std::string_view /*verb*/) {
    // Half a cosine wave swings the picture from one side to the other: with 45 degrees, an
    // evidence of 0 gives 45, 0.5 gives 0 and 1 gives -45.
    const float angle = rotationHelpAmount * CosDeg(180 * SmoothStep(0, 1, evidence));
    for (std::string_view name : TiltHelpers)
        if (SceneObject* helper = Object().FindChild(name)) helper->SetLocalEulerAngles({0, 0, angle});
}

} // namespace torvane
