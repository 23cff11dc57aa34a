#include "controls/InputKeys.h"

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"

namespace torvane::InputKeys {

namespace {

constexpr Key AccelTimeKey = KeyOf('t');

void BindButtons() {
    Input::BindButton(Buttons::ThrottleUp, {KeyThrottleUp.Get()});
    Input::BindButton(Buttons::ThrottleDown, {KeyThrottleDown.Get()});
    Input::BindButton(Buttons::FlapsUp, {KeyFlapsUp.Get(), Key::PadUp});
    Input::BindButton(Buttons::FlapsDown, {KeyFlapsDown.Get(), Key::PadDown});
    Input::BindButton(Buttons::GearUp, {KeyGear.Get(), Key::PadEast});
    Input::BindButton(Buttons::GearDown, {KeyGear.Get(), Key::PadEast});
    Input::BindButton(Buttons::Spoilers, {KeyBrake.Get(), Key::PadSouth});
    Input::BindButton(Buttons::Radar, {KeyRadar.Get(), Key::PadWest});
    Input::BindButton(Buttons::Wings, {KeyWings.Get(), KeyVertical.Get(), Key::PadRight});
    Input::BindButton(Buttons::RudderLeft, {KeyOf('a'), Key::PadLeftShoulder});
    Input::BindButton(Buttons::RudderRight, {KeyOf('d'), Key::PadRightShoulder});
    Input::BindButton(Buttons::View, {Key::Tab, Key::PadNorth});
    Input::BindButton(Buttons::Pause, {Key::Return, Key::PadStart});
    Input::BindButton(Buttons::AccelTime, {AccelTimeKey, Key::PadSelect});
}

void BindAxes() {
    Input::BindAxis(Axes::Horizontal, {.Negative = Key::Left, .Positive = Key::Right, .Pad = PadAxis::LeftX});
    Input::BindAxis(Axes::Vertical, {.Negative = Key::Down, .Positive = Key::Up, .Pad = PadAxis::LeftY});
    Input::BindAxis(Axes::Rudder, {.Pad = PadAxis::RightX});
    Input::BindAxis(Axes::ThrottleUp, {.Pad = PadAxis::RightTrigger});
    Input::BindAxis(Axes::ThrottleDown, {.Pad = PadAxis::LeftTrigger});
}

} // namespace

Key Binding::Get() const {
    const int code = Settings::GetInt(Setting, static_cast<int>(Default));
    return code > 0 && code < static_cast<int>(Key::Count) ? static_cast<Key>(code) : Default;
}

void Binding::Set(Key key) const {
    Settings::SetInt(Setting, static_cast<int>(key));
    BindButtons();
}

void Load() {
    for (const Binding& binding : All) Settings::SetInt(binding.Setting, static_cast<int>(binding.Get()));
    BindButtons();
    BindAxes();
}

bool IsReserved(Key key) {
    constexpr std::array Reserved{Key::Tab,  Key::Return, Key::Pause, Key::Escape, Key::Up,
                                  Key::Down, Key::Right,  Key::Left,  AccelTimeKey};
    return std::ranges::find(Reserved, key) != Reserved.end();
}

} // namespace torvane::InputKeys
