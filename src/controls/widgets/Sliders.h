#pragma once

#include "controls/SingleControlManager.h"

#include <vector>

namespace torvane {

class Slider;

/// The slider on its object, with the children "Background", "Foreground" and "Thumb". Any highlight reddens the
/// thumb; "up" and "down" also nudge the thumb's arrow of that name.
class SingleControlManager_Slider : public SingleControlManager {
public:
    float evidenceArrowMoveAmount = 30;

    void OnCreate() override;

protected:
    void setAlpha(float alpha) override;
    void setIsControlEnabled(bool enabled) override;
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;

    Handle<Slider> slider;

private:
    void NudgeArrows(float evidence);

    Handle<Widget> foregroundWidget, thumbWidget, upEvidenceWidget, downEvidenceWidget;
    Vec3 upOriginalPosition, downOriginalPosition;
};

/// Springs back when it is let go, and at once when it is locked.
class SingleControlManager_SliderAutoReturn : public SingleControlManager_Slider {
public:
    float ReleasePosition = 0;
    float ReturnVelocity = 5; ///< Per second.

    void OnFrame(float dt) override;
};

/// Stays where it is put above `ReleasePosition`, its primary zone, and springs back from below it. While it is held
/// down there, its linked sliders move with it.
class SingleControlManager_SliderZoneAutoReturn : public SingleControlManager_Slider {
public:
    float ReleasePosition = 0.2f;
    float ReturnVelocity = 10; ///< Per second.
    std::vector<Handle<SingleControlManager_SliderZoneAutoReturn>> linkedSlider;

    /// Each is 0 at the release position and 1 at its own end.
    float PrimaryZoneValue() const;
    float SecondaryZoneValue() const;
    void SetPrimaryZoneValue(float value);
    void CopyState(const SingleControlManager_SliderZoneAutoReturn& other);

    void OnFrame(float dt) override;

private:
    void DriveLinked(bool driving);

    bool linked = false;     ///< Another drives this one.
    bool haveLinked = false; ///< This one drives others.
};

/// One frame of a slider's way back to `rest`.
void SpringBack(Slider& slider, float rest, float weight);

} // namespace torvane
