/*
 * Switches two kinds of button control on and off, and highlights the second. That one stores its
 * widget's tint at creation, pulses the tint while the highlight lasts and puts the stored colour
 * back at the end.
 */
#include "controls/widgets/Buttons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace torvane {

void SingleControlManager_Button::setIsControlEnabled(bool enabled) {
    SingleControlManager::setIsControlEnabled(enabled);
    if (auto* button = Part<Button>("Background")) button->SetEnabled(enabled);
}

// Answers before OnCreate() has run too, by looking the child up while guiButton is still empty.
Widget* SingleControlManager_GuiButton::getBoundWidget() const {
    return guiButton ? guiButton.Get() : Part("GuiButton");
}

void SingleControlManager_GuiButton::OnCreate() {
    guiButton = getBoundWidget();
    // Has to be read before a highlight tints the widget, or hideEvidenceVerb() would restore a
    // pulsed colour.
    buttonOriginalColor = guiButton->Tint;
    if (hasEvidenceWidget) buttonEvidenceWidget = Part("buttonEvidence");
    SingleControlManager::OnCreate();
}

void SingleControlManager_GuiButton::setIsControlEnabled(bool enabled) {
    SingleControlManager::setIsControlEnabled(enabled);
    if (auto* area = getBoundWidget()->Object().Get<TouchArea>()) area->SetEnabled(enabled);
}

void SingleControlManager_GuiButton::showEvidenceVerb(std::string_view verb) {
    Show(buttonEvidenceWidget, verb == "Button");
}

void SingleControlManager_GuiButton::setEvidence(float evidence, std::string_view /*verb*/) {
    Tint(guiButton, Pulse(evidence));
    Tint(buttonEvidenceWidget, Pulse(evidence));
}

void SingleControlManager_GuiButton::hideEvidenceVerb(std::string_view /*verb*/) {
    Show(buttonEvidenceWidget, false);
    Tint(guiButton, buttonOriginalColor);
}

} // namespace torvane
