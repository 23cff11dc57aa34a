/*
 * Runs the first band on the calling thread and the others through `std::async`.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace torvane {

void ForEachBand(int count, const std::function<void(int first, int last)>& work, int leastPerBand) {
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    // Count 100, at least 30 a band and 8 cores give 3 bands, starting at 0, 33 and 66.
    const int bands = std::clamp(count / std::max(leastPerBand, 1), 1, cores);
    std::vector<std::future<void>> others;
    others.reserve(bands - 1);
    for (int band = 1; band < bands; ++band)
        others.push_back(std::async(std::launch::async, work, count * band / bands, count * (band + 1) / bands));
    work(0, count / bands);
    // Waits, and passes on an exception thrown in a band.
    for (auto& other : others) other.get();
}

} // namespace torvane
