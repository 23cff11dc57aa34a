#pragma once

#include "engine/core/Maths.h"
#include "engine/platform/Device.h"

namespace torvane {

/// Where sun, moon and stars stand for someone on the Earth, to within a degree or two, in the scene's axes.
struct Heavens {
    Heavens(float latitude, float longitude, Device::Instant date);

    /// Turns the sphere of the stars, whose +y is the north pole, into the scene.
    Quat Stars;
    Vec3 Sun, Moon;
};

} // namespace torvane
