/*
 * Gives a layout its time stamp, counted from the system clock in whole minutes.
 */
#include "airports/KAirportDesigner.h"

#include <chrono>

namespace torvane {

void KAirportDesigner::MarkUpdate() {
    using namespace std::chrono;
    constexpr sys_days Epoch = year(2000) / January / 1;
    lastUpdate = int(duration_cast<minutes>(system_clock::now() - Epoch).count());
}

} // namespace torvane
