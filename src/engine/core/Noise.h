#pragma once

#include "engine/core/Maths.h"

#include <cstdint>

namespace torvane {

/// Repeatable noise for making landscapes and textures. It draws nothing from the game's random generator.
namespace Noise {

/// A value in [0, 1) for a lattice point.
float Hash(int x, int y, std::uint32_t seed = 0);
/// Smooth gradient noise in about -1..1 with features one unit apart. A `period` above 0 makes it tile.
float Gradient(Vec2 at, std::uint32_t seed = 0, int period = 0);
/// Octaves of `Gradient`, each twice as fine and half as strong; about -1..1.
float Fractal(Vec2 at, int octaves, std::uint32_t seed = 0, int period = 0);

} // namespace Noise

} // namespace torvane
