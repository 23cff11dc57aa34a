#pragma once

#include "engine/core/Random.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

namespace torvane {

/// A running engine with an empty scene, no display and no game.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Random::PinSeed(1); }

    Runtime runtime;
};

/// Points `camera` as the in-flight map's eye does: straight down from 3 km, orthographic, a metre a pixel over a
/// picture `pixels` high.
inline void LookDownAsTheMapDoes(Camera& camera, int pixels) {
    camera.Orthographic = true;
    camera.OrthographicSize = float(pixels) / 2.0f;
    camera.FarClip = 6000;
    camera.Object().SetPosition({0, 3000, 0});
    camera.Object().SetEulerAngles({90, 0, 0});
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is off by " << glm::distance(arg, expected);
    return glm::distance(arg, expected) <= tolerance;
}

} // namespace torvane
