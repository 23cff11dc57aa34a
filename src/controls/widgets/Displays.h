#pragma once

#include "controls/SingleControlManager.h"

namespace torvane {

/// A picture that fades with its control, provided that its object is named "Background".
class SingleControlManager_Sprite : public SingleControlManager {
public:
    /// By default the child "Background".
    Handle<Widget> backgroundWidget;

    void OnCreate() override;

private:
    void setAlpha(float alpha) override;
};

/// A readout. Any highlight tints it; "up" and "down" also show that arrow and the change that is asked for.
class SingleControlManager_Label : public SingleControlManager {
public:
    /// By default the children "Value", "DeltaValue", "down" and "up"; all but the first are optional.
    Handle<Widget> valueLabel, deltaValueLabel, down, up;

    Widget* getBoundWidget() const override;
    void OnCreate() override;

private:
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;

    Color valueLabelOriginalColor;
};

/// The navigation display. The highlight "Radar" tints its child "Background"; "PointTo" (under "targetPivot"),
/// "TargetOrientation", "TargetName" and "TargetDistance" tint the part of that name. A part that is hidden shows
/// while it is highlighted.
class SingleControlManager_Radar : public SingleControlManager {
private:
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;

    Handle<Widget> evidenceTarget;
    Color originalColor;
    bool shownForEvidence = false;
};

/// Two rocking pictures that show how to tilt the device: the children, and the highlights, "rotate_help" and
/// "pitch_help".
class SingleControlManager_TutorialIndicators : public SingleControlManager {
public:
    float rotationHelpAmount = 45; ///< Degrees.

    void OnCreate() override;

private:
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view /*verb*/) override { showEvidenceVerb({}); }
};

} // namespace torvane
