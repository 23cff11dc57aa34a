#pragma once

#include "engine/scene/Routine.h"

#include <functional>

namespace torvane {

/// Calls `show` with a progress from 0 up to exactly 1, each frame for a span of real time.
Routine RealTimeRamp(float seconds, std::function<void(float progress)> show);

} // namespace torvane
