#include "controls/bindings/SliderBindings.h"

#include "aircraft/Aircraft.h"
#include "controls/InputKeys.h"
#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "levels/Level.h"

namespace torvane {

namespace {

struct FlapNotch {
    float Degrees;
    float SliderValue;
    float FromTravel; ///< Down from the top.
};
constexpr FlapNotch FlapNotches[] = {
    {40, 0, 0.785f}, {25, 0.25f, 0.625f}, {15, 0.5f, 0.375f}, {10, 0.75f, 0.125f}, {0, 1, 0}};
constexpr float FlapKeyTravel = 0.2f;

float ToThousandths(float value) {
    return static_cast<float>(RoundToInt(value * 1000)) / 1000;
}

/// One frame of a value's way to its goal, which it takes once it is `near`.
float Approach(float value, float goal, float near, float weight) {
    return std::abs(value - goal) < near ? goal : Lerp(value, goal, weight);
}

/// How hard a key or its trigger is pressed.
float Pressure(std::string_view button, std::string_view axis) {
    return Input::Held(button) ? 1 : Input::Axis(axis);
}

} // namespace

void SliderBinding::OnCreate() {
    slider = Object().GetInChildren<Slider>();
    slider->Changed.Subscribe(*this, [this](float value) { requested = RequestFor(value); });
}

void SliderBinding::MoveSlider(float change) {
    if (change != 0) slider->SetValue(slider->Value() + change);
}

float GUI_ThrottleSlider::RequestFor(float sliderValue) const {
    return ToThousandths(ExponentialAction ? Square(sliderValue) : sliderValue);
}

void GUI_ThrottleSlider::Synchronise() {
    ExponentialAction = !Level::ActiveLevel || Level::ActiveLevel->ActiveAircraft->ExponentialThrottle;
    requested = Hub().Potenza;
    slider->SetValue(ExponentialAction ? 1 - Square(1 - requested) : requested);
}

void GUI_ThrottleSlider::Update(float dt) {
    if (Hub().Potenza != requested) Hub().setPotenza(Approach(Hub().Potenza, requested, 0.01f, 2 * dt));
    MoveSlider(dt *
               (Pressure(Buttons::ThrottleUp, Axes::ThrottleUp) - Pressure(Buttons::ThrottleDown, Axes::ThrottleDown)));
}

float GUI_BrakeSlider::RequestFor(float sliderValue) const {
    return ToThousandths(Square(sliderValue));
}

void GUI_BrakeSlider::Synchronise() {
    requested = Hub().Airbrake;
}

void GUI_BrakeSlider::OnFrame(float dt) {
    // First, so that the slider's spring cannot hold the brake short of full on a slow frame.
    if (Input::Held(Buttons::Spoilers)) {
        slider->SetValue(1);
        requested = 1;
    }
    if (Hub().Airbrake != requested) Hub().setAirbrake(Approach(Hub().Airbrake, requested, 0.01f, 10 * dt));
}

float GUI_FlapsSlider::RequestFor(float sliderValue) const {
    return std::ranges::find_if(FlapNotches,
                                [&](const FlapNotch& notch) { return 1 - sliderValue >= notch.FromTravel; })
        ->Degrees;
}

void GUI_FlapsSlider::Synchronise() {
    // Flaps that stand between two notches are still on their way to the one that was asked for.
    const auto* notch = std::ranges::find(FlapNotches, Hub().Flaps, &FlapNotch::Degrees);
    if (notch == std::end(FlapNotches)) return;
    requested = notch->Degrees;
    slider->SetValue(notch->SliderValue);
}

void GUI_FlapsSlider::Update(float dt) {
    if (Hub().Flaps != requested) Hub().setFlaps(Approach(Hub().Flaps, requested, 1, dt));
    if (Pressed(Buttons::FlapsUp)) MoveSlider(FlapKeyTravel);
    if (Pressed(Buttons::FlapsDown)) MoveSlider(-FlapKeyTravel);
}

void GUI_RudderSlider::Synchronise() {
    requested = Hub().Rudder;
    slider->SetValue((requested + 1) / 2);
}

void GUI_RudderSlider::Update(float dt) {
    if (Hub().Rudder != requested) Hub().setRudder(Lerp(Hub().Rudder, requested, 3 * dt));
}

} // namespace torvane
