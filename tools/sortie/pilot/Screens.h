#pragma once

#include <string_view>

namespace torvane {

/// Works the flight's screens with the mouse and the keys, as a player does. Each call does one frame's worth.
class Screens {
public:
    /// Presses Start once the briefing shows.
    void LeaveBriefing();
    /// Pauses, and presses Exit.
    void LeaveFlight();

private:
    /// Clicks the button of that name every few frames, for as long as it shows.
    void Click(std::string_view name);

    int frames = 0;
};

} // namespace torvane
