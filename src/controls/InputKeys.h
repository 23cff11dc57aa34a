#pragma once

#include "engine/input/Key.h"

#include <array>
#include <string_view>

namespace torvane {

/// The named buttons of a flight.
namespace Buttons {
constexpr std::string_view ThrottleUp = "Throttle Up", ThrottleDown = "Throttle Down";
constexpr std::string_view FlapsUp = "Flaps Up", FlapsDown = "Flaps Down";
constexpr std::string_view GearUp = "Gear Up", GearDown = "Gear Down";
constexpr std::string_view Spoilers = "Spoilers Down"; ///< The brakes, and the launch.
constexpr std::string_view Radar = "Radar";
constexpr std::string_view Wings = "Wings"; ///< Wing sweep, or vertical flight.
constexpr std::string_view RudderLeft = "Rudder Left", RudderRight = "Rudder Right";
constexpr std::string_view View = "View", Pause = "Pause", AccelTime = "Accelerate Time";
} // namespace Buttons

/// The named axes of a flight. Positive is right, nose down, and more.
namespace Axes {
constexpr std::string_view Horizontal = "Horizontal", Vertical = "Vertical";
constexpr std::string_view Rudder = "Rudder";
constexpr std::string_view ThrottleUp = "Throttle Up", ThrottleDown = "Throttle Down"; ///< 0..1
} // namespace Axes

/// The nine keys that the player may rebind, kept in the stored settings, and the flight's named buttons and axes,
/// which follow them.
namespace InputKeys {

struct Binding {
    std::string_view Setting;
    Key Default;

    Key Get() const;
    /// Stores the key, which works from now on.
    void Set(Key key) const;
};

constexpr Binding KeyThrottleUp{"KeyThrottleUp", KeyOf('s')};
constexpr Binding KeyThrottleDown{"KeyThrottleDown", KeyOf('x')};
constexpr Binding KeyFlapsUp{"KeyFlapsUp", KeyOf('f')};
constexpr Binding KeyFlapsDown{"KeyFlapsDown", KeyOf('v')};
constexpr Binding KeyGear{"KeyGear", KeyOf('g')};
constexpr Binding KeyBrake{"KeyBrake", KeyOf('b')};
constexpr Binding KeyRadar{"KeyRadar", KeyOf('r')};
constexpr Binding KeyWings{"KeyWings", KeyOf('y')};
constexpr Binding KeyVertical{"KeyVertical", KeyOf('h')};
inline constexpr std::array All{KeyThrottleUp, KeyThrottleDown, KeyFlapsUp, KeyFlapsDown, KeyGear,
                                KeyBrake,      KeyRadar,        KeyWings,   KeyVertical};

/// Stores the default of each key that has none yet, and binds every named button and axis.
void Load();
/// Fits the arrow keys to a type's factors of the roll and pitch rates.
void FitStickKeys(float rollFactor, float pitchFactor);
/// Whether the key has a fixed task, and so cannot be given another.
bool IsReserved(Key key);

} // namespace InputKeys

} // namespace torvane
