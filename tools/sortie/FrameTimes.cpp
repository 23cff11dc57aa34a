/*
 * Draws frames one after another, timing each by the wall clock and all of them together by
 * processor time, and prints one line.
 */
#include "sortie/FrameTimes.h"

#include "engine/render/Graphics.h"

#include <chrono>
#include <fmt/format.h>

namespace torvane {

void PrintFrameTimes(std::string_view name, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        Graphics::DrawFrame();
        // Waits for the drawing within the timed span; without it, work still pending would escape
        // the measure.
        Graphics::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Needs at least one frame. The times are sorted by now, so of 150 the median is the one at
    // index 75.
    fmt::print("{:10} best {:5.1f} ms, median {:5.1f} ms, processor {:5.1f} ms\n", name, times.front(),
               times[frames / 2], 1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC / frames);
}

} // namespace torvane
