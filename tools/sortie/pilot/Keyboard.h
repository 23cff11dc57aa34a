#pragma once

#include "engine/input/Key.h"

#include <map>
#include <string_view>

namespace torvane {

/// A player's hands on the keyboard alone. A key is held for a while, never for less than the shortest press; a
/// later order for the same key replaces the earlier one once that press has lasted long enough.
class Keyboard {
public:
    /// Holds the key for `seconds` from now.
    void Hold(Key key, float seconds);
    void Hold(std::string_view button, float seconds);
    void Release(Key key);
    /// One press of a named button.
    void Tap(std::string_view button) { Hold(button, 0); }
    bool IsDown(Key key) const { return pressedAt.contains(key); }

    /// Once before each frame: presses and lets go as the orders ask.
    void Work();

private:
    std::map<Key, float> releaseAt, pressedAt; ///< Real time, which runs with the game's as the pilot never pauses.
};

} // namespace torvane
