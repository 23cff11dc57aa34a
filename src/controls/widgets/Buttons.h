#pragma once

#include "controls/SingleControlManager.h"

namespace torvane {

/// A control whose child "Background" is a button.
class SingleControlManager_Button : public SingleControlManager {
private:
    void setIsControlEnabled(bool enabled) override;
};

/// A button of the in-flight screen. Any highlight tints it; "Button" also shows its child "buttonEvidence".
class SingleControlManager_GuiButton : public SingleControlManager {
public:
    /// By default the child "GuiButton".
    Handle<Widget> guiButton;
    bool hasEvidenceWidget = true;

    Widget* getBoundWidget() const override;
    void OnCreate() override;

private:
    void setIsControlEnabled(bool enabled) override;
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;

    Handle<Widget> buttonEvidenceWidget;
    Color buttonOriginalColor;
};

} // namespace torvane
