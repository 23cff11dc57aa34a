#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Adds the screens of a flight, from the briefing to the replay, with their switcher.
void BuildFlightScreens(SceneObject& canvas);

} // namespace torvane
