#include "controls/InputKeys.h"

#include "engine/input/Input.h"
#include "engine/platform/Settings.h"

#include <algorithm>

namespace torvane::InputKeys {

namespace {

constexpr Key AccelTimeKey = KeyOf('t');
constexpr Key RudderLeftKey = KeyOf('a'), RudderRightKey = KeyOf('d');

/// How fast a key moves its axis, in full travels a second.
struct KeyRamp {
    float Rise; ///< While it is held.
    float Fall; ///< Once it is let go.
    /// A type that turns faster lets its key go sooner than `Fall`, by this much a unit of its speed factor, so that
    /// its shortest tap stays small; 0 lets every type go at `Fall`.
    float FallPerFactor = 0;
};

/// For a type whose speed factor is 1. A type that rolls or pitches faster has its stick leant more gently, so that
/// the same tap turns every type about alike, and holding the key still gives the type's full rate.
constexpr KeyRamp RollKeys{17.5f, 20};
constexpr KeyRamp PitchKeys{35, 6, 12};
/// The pedals spring back slowly, since a full rudder swings the nose by a few degrees a second only.
constexpr KeyRamp RudderKeys{50, 2.5f};
/// All the way within one step of the physics.
constexpr float QuickestRise = 50;

float RiseFor(const KeyRamp& ramp, float speedFactor) {
    return speedFactor > 0 ? std::min(QuickestRise, ramp.Rise / speedFactor) : QuickestRise;
}

float FallFor(const KeyRamp& ramp, float speedFactor) {
    return std::max(ramp.Fall, ramp.FallPerFactor * speedFactor);
}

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
    Input::BindButton(Buttons::RudderLeft, {RudderLeftKey, Key::PadLeftShoulder});
    Input::BindButton(Buttons::RudderRight, {RudderRightKey, Key::PadRightShoulder});
    Input::BindButton(Buttons::View, {Key::Tab, Key::PadNorth});
    Input::BindButton(Buttons::Pause, {Key::Return, Key::PadStart});
    Input::BindButton(Buttons::AccelTime, {AccelTimeKey, Key::PadSelect});
}

void BindAxes() {
    FitStickKeys(1, 1);
    Input::BindAxis(Axes::Rudder, {.Negative = RudderLeftKey,
                                   .Positive = RudderRightKey,
                                   .Pad = PadAxis::RightX,
                                   .RampRate = RudderKeys.Rise,
                                   .CenterRate = RudderKeys.Fall});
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

void FitStickKeys(float rollFactor, float pitchFactor) {
    Input::BindAxis(Axes::Horizontal, {.Negative = Key::Left,
                                       .Positive = Key::Right,
                                       .Pad = PadAxis::LeftX,
                                       .RampRate = RiseFor(RollKeys, rollFactor),
                                       .CenterRate = FallFor(RollKeys, rollFactor)});
    Input::BindAxis(Axes::Vertical, {.Negative = Key::Down,
                                     .Positive = Key::Up,
                                     .Pad = PadAxis::LeftY,
                                     .RampRate = RiseFor(PitchKeys, pitchFactor),
                                     .CenterRate = FallFor(PitchKeys, pitchFactor)});
}

bool IsReserved(Key key) {
    constexpr std::array Reserved{Key::Tab,   Key::Return, Key::Pause,   Key::Escape,   Key::Up,       Key::Down,
                                  Key::Right, Key::Left,   AccelTimeKey, RudderLeftKey, RudderRightKey};
    return std::ranges::find(Reserved, key) != Reserved.end();
}

} // namespace torvane::InputKeys
