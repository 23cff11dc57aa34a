/*
 * Turns a key code into a short label for display. A fixed table is asked first, then the ranges
 * of printable characters, keypad digits and function keys are tried by arithmetic on the code.
 * Labels are not unique, since the arrow keys and the pad's directions share theirs, so a label
 * can't be turned back into a key.
 */
#include "engine/input/Key.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

namespace torvane {

std::string NameOf(Key key) {
    static const std::map<Key, const char*> names{
        {Key::Backspace, "Backspace"},
        {Key::Tab, "Tab"},
        {Key::Return, "Enter"},
        {Key::Pause, "Pause"},
        {Key::Escape, "Esc"},
        {Key::Space, "Space"},
        {Key::Delete, "Del"},
        {Key::Up, "↑"},
        {Key::Down, "↓"},
        {Key::Right, "→"},
        {Key::Left, "←"},
        {Key::Insert, "Ins"},
        {Key::Home, "Home"},
        {Key::End, "End"},
        {Key::PageUp, "PgUp"},
        {Key::PageDown, "PgDn"},
        {Key::RightShift, "R Shift"},
        {Key::LeftShift, "Shift"},
        {Key::RightControl, "R Ctrl"},
        {Key::LeftControl, "Ctrl"},
        {Key::RightAlt, "R Alt"},
        {Key::LeftAlt, "Alt"},
        {Key::PadSouth, "A"},
        {Key::PadEast, "B"},
        {Key::PadWest, "X"},
        {Key::PadNorth, "Y"},
        {Key::PadSelect, "Select"},
        {Key::PadGuide, "Guide"},
        {Key::PadStart, "Start"},
        {Key::PadLeftStick, "LS"},
        {Key::PadRightStick, "RS"},
        {Key::PadLeftShoulder, "LB"},
        {Key::PadRightShoulder, "RB"},
        {Key::PadUp, "↑"},
        {Key::PadDown, "↓"},
        {Key::PadLeft, "←"},
        {Key::PadRight, "→"},
    };
    if (const auto found = names.find(key); found != names.end()) return found->second;

    const int code = static_cast<int>(key);
    // Both bounds are left out, as the table names Space and Delete. Code 103, 'g', gives "G";
    // digits and punctuation stay as they are.
    if (key > Key::Space && key < Key::Delete) return std::string(1, static_cast<char>(std::toupper(code)));
    // Code 259 less 256 gives "Num 3"; codes below the keypad come out negative and fall through.
    if (const int digit = code - static_cast<int>(Key::Keypad0); digit >= 0 && digit <= 9)
        return fmt::format("Num {}", digit);
    // F1 is 282, so 293 gives "F12" and 294 falls through.
    if (const int number = code - static_cast<int>(Key::F1) + 1; number >= 1 && number <= 12)
        return fmt::format("F{}", number);
    // Reached by `Key::None` and by codes that no key has.
    return "?";
}

} // namespace torvane
