#pragma once

#include "controls/SingleControlManager.h"

namespace torvane {

class Label;

/// A switch that shows its child "Background" while off and "Checkmark" while on. A tap or a flick that it accepts
/// turns it over and sends "OnSwitch" to its object.
class SingleControlManager_Switch : public SingleControlManager {
public:
    static constexpr std::string_view SwitchMessage = "OnSwitch";

    bool startChecked = false;

    bool Checked() const { return checked; }
    /// Sends no message.
    void SetChecked(bool value);
    virtual void OnSwitchClick() { Flip(); }

    void OnCreate() override;
    void OnClick() override { OnSwitchClick(); }
    void OnDragEnd() override { OnSwitchClick(); }

protected:
    void Flip();
    /// Plays the object's sound, if it has one.
    void Refuse() const;
    void TintLever(Color color) const;

    void setAlpha(float alpha) override { TintLever(Color{}.WithAlpha(alpha)); }
    void setEvidence(float evidence, std::string_view /*verb*/) override { TintLever(Pulse(evidence)); }

private:
    bool checked = true;
};

/// Works only in flight and with the gear at rest. With the full controls it will not lower the gear at high speed.
/// Whenever it refuses, its child "speedEvidence" says why for a moment: locked for now by a lesson, the gear still
/// moving, not in flight, or the speed and the limit. Its highlight is "gear".
class SingleControlManager_SwitchGear : public SingleControlManager_Switch {
public:
    static constexpr float MaxLoweringSpeed = 180; ///< m/s

    void OnSwitchClick() override;

    void OnCreate() override;
    void OnFrame(float dt) override;

private:
    void showEvidenceVerb(std::string_view verb) override;
    void setEvidence(float evidence, std::string_view verb) override;
    void hideEvidenceVerb(std::string_view verb) override;
    /// Shows why the gear stays where it is, for a moment: the label of the warning, if it has one.
    Label* ShowWarning();
    /// The text of the message key `why`.
    void Warn(std::string_view why);
    /// The speed, and the limit.
    void WarnTooFast();

    Handle<Widget> gearEvidenceWidget, speedEvidenceWidget;
    float timeleft = 0;
};

/// Switches to vertical flight only at low speed, and not at all during a launch or a touch-down.
class SingleControlManager_SwitchVertical : public SingleControlManager_Switch {
public:
    static constexpr float MaxEngagingSpeed = 120; ///< m/s

    void OnSwitchClick() override;
    void OnCreate() override;
};

/// Waits for the wings to finish moving.
class SingleControlManager_SwitchWings : public SingleControlManager_Switch {
public:
    void OnSwitchClick() override;
};

} // namespace torvane
