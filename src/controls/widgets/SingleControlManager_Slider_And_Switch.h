#pragma once

#include "controls/widgets/Switches.h"

namespace torvane {

class Slider;

/// A gear switch and a brake slider in one: the switch's two faces take the taps, and its child "Slider" the drags.
/// Its highlights are "gear", "brake" and "brakedown".
class SingleControlManager_Slider_And_Switch : public SingleControlManager_Switch {
public:
    float ReleasePosition = 0;
    float ReturnVelocity = 10; ///< Per second.
    bool AutoReturn = true;
    float evidenceArrowMoveAmount = 30;

    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnClick() override {}
    void OnDragEnd() override {}

private:
    void setAlpha(float alpha) override;
    void setIsControlEnabled(bool enabled) override;
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;

    Handle<Slider> slider;
    Handle<Widget> thumbWidget, brakeEvidenceWidget, gearEvidenceWidget;
    Vec3 brakeOriginalPosition;
};

} // namespace torvane
