#pragma once

#include <string>

namespace torvane {

/// A key, by the code under which settings store it. Letters are their lower-case ASCII code, and so are digits and
/// punctuation: `KeyOf('g')`.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Keypad0 = 256, ///< The other digits follow.
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, ///< Up to F12.
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,

    // A gamepad's buttons count as keys. The face buttons are named by their place.
    PadSouth = 330,
    PadEast,
    PadWest,
    PadNorth,
    PadSelect,
    PadGuide,
    PadStart,
    PadLeftStick,
    PadRightStick,
    PadLeftShoulder,
    PadRightShoulder,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    Count
};

constexpr Key KeyOf(char lowerCase) {
    return static_cast<Key>(lowerCase);
}
constexpr bool IsPadButton(Key key) {
    return key >= Key::PadSouth && key < Key::Count;
}
/// As printed on the key: "G", "Tab".
std::string NameOf(Key key);

/// Sticks run -1..1, positive to the right and up; triggers run 0..1.
enum class PadAxis { None, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

} // namespace torvane
