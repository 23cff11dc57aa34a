#pragma once

#include "sortie/ThrowawayGame.h"
#include "support/EngineTest.h"

namespace torvane {

/// The whole game on a fresh profile, with no display, before its first scene.
class GameTest : public testing::Test {
protected:
    explicit GameTest(const RuntimeOptions& options = {}) : game(options) {}

    ThrowawayGame game;
};

} // namespace torvane
