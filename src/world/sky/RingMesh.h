#pragma once

#include "engine/core/Mesh.h"

#include <span>

namespace torvane {

/// A profile of radii and heights, turned about y. Positions only; it faces up where the radius grows.
Mesh RingMesh(std::span<const Vec2> profile, int sides);

/// A level disc that reaches past the end of the fog. Each ring is `growth` times as wide as the one within it.
Mesh HorizonDisc(float firstRadius, float growth);

} // namespace torvane
