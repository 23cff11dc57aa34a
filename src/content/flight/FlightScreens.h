#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Adds the screens of a flight, from the briefing to the replay, under a root of the interface of their own.
void BuildFlightScreens(SceneObject& scene);

} // namespace torvane
