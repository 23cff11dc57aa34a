#pragma once

#include <string_view>

namespace torvane {

/// Draws the scene `frames` times. Prints the median, and the processor time of all threads, which a busy machine
/// disturbs less.
void PrintFrameTimes(std::string_view name, int frames);

} // namespace torvane
