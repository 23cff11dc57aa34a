#pragma once

#include "controls/InputKeys.h"
#include "controls/bindings/ControlBinding.h"
#include "engine/ui/TouchArea.h"

namespace torvane {

/// Clicks the button within its control at a key, unless the control is locked.
class ButtonBinding : public ControlBinding {
public:
    explicit ButtonBinding(std::string_view button) : button(button) {}

private:
    void Update(float dt) override;

    std::string_view button;
};

class GUI_Launch : public ButtonBinding {
public:
    GUI_Launch() : ButtonBinding(Buttons::Spoilers) {}
};

class GUI_Radar : public ButtonBinding {
public:
    GUI_Radar() : ButtonBinding(Buttons::Radar) {}
};

/// One rudder pedal. The rudder moves towards the sum of the pedals that are held, unless a key overrides them.
class GUI_Rudder : public ControlBinding, public PointerListener {
public:
    float Value = 1;

    void OnPress(bool pressed) override { targetValue += pressed ? Value : -Value; }

private:
    static inline float targetValue = 0;

    void Synchronise() override { targetValue = 0; }
    void Update(float dt) override;
};

} // namespace torvane
