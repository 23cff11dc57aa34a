#pragma once

#include "controls/bindings/ControlBinding.h"

namespace torvane {

class Slider;

/// A slider, on its object or below it, asks for a value, and the hub's value follows that smoothly.
class SliderBinding : public ControlBinding {
public:
    void OnCreate() override;

protected:
    virtual float RequestFor(float sliderValue) const = 0;
    void MoveSlider(float change);

    Handle<Slider> slider;
    float requested = 0;
};

class GUI_ThrottleSlider : public SliderBinding {
private:
    float RequestFor(float sliderValue) const override;
    void Synchronise() override;
    void Update(float dt) override;

    bool ExponentialAction = true;
};

/// It works during a pause too.
class GUI_BrakeSlider : public SliderBinding {
public:
    void OnFrame(float dt) override;

private:
    float RequestFor(float sliderValue) const override;
    void Synchronise() override;
};

/// Five notches, from retracted at the top to fully down.
class GUI_FlapsSlider : public SliderBinding {
public:
    void OnEnable() override { Synchronise(); }

private:
    float RequestFor(float sliderValue) const override;
    void Synchronise() override;
    void Update(float dt) override;
};

class GUI_RudderSlider : public SliderBinding {
private:
    float RequestFor(float sliderValue) const override { return 2 * sliderValue - 1; }
    void Synchronise() override;
    void Update(float dt) override;
};

} // namespace torvane
