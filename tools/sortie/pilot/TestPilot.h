#pragma once

#include "sortie/pilot/Screens.h"

namespace torvane {

/// Flies a level from its briefing to its end. It may read any state, but acts only through a player's input.
class TestPilot {
public:
    /// Once before each frame.
    void Act(float dt);

private:
    Screens screens;
};

} // namespace torvane
