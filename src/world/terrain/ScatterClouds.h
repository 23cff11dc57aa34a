#pragma once

#include "engine/core/Geometry.h"

namespace torvane {

class SceneObject;

/// Replaces the children of `parent` by clouds strewn over an area of its own x and z. An overcast sky has between
/// `fewest` and `most` of them, a clearer one fewer, and there is always one.
void ScatterClouds(SceneObject& parent, float fewest, float most, const Rect& area, float height);

} // namespace torvane
