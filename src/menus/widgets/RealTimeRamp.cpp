/*
 * Runs a callback over a span of real time, one call a frame.
 */
#include "menus/widgets/RealTimeRamp.h"

#include "engine/core/Maths.h"
#include "engine/scene/Time.h"

namespace torvane {

Routine RealTimeRamp(float seconds, std::function<void(float)> show) {
    for (const float start = Time::Real(); Time::Real() < start + seconds; co_await WaitFrame())
        show(Clamp01((Time::Real() - start) / seconds));
    // The loop stops short of the end; with zero seconds this is the sole call.
    show(1);
}

} // namespace torvane
