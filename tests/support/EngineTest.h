#pragma once

#include "engine/core/Random.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace torvane {

/// A running engine with an empty scene, no display and no game.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Random::PinSeed(1); }

    Runtime runtime;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is off by " << glm::distance(arg, expected);
    return glm::distance(arg, expected) <= tolerance;
}

} // namespace torvane
