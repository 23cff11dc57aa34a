#pragma once

#include "engine/input/Input.h"
#include "sortie/ThrowawayGame.h"
#include "support/EngineTest.h"

namespace torvane {

/// The whole game on a fresh profile, with no display, before its first scene.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const RuntimeOptions& options = {}) : game(options) {}

    /// Presses the button at `from`, moves to `to` and lets go there, then lets the game run on for `settle` seconds.
    void Drag(MouseButton button, Vec2 from, Vec2 to, float settle) {
        InputFeed::MoveMouse(from);
        InputFeed::SetMouseButton(button, true);
        game.Advance(0.1f);
        InputFeed::MoveMouse(to);
        game.Advance(0.1f);
        InputFeed::SetMouseButton(button, false);
        game.Advance(settle);
    }

    ThrowawayGame game;
};

} // namespace torvane
