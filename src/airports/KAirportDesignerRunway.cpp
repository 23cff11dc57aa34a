/*
 * Sorts a runway's real width into one of the drawn classes and reads its standard width and
 * shoulder from a table.
 */
#include "airports/KAirportDesignerRunway.h"

namespace torvane {
namespace {

struct WidthClass {
    float Below;
    float Width;
    float Border;
};

constexpr WidthClass WidthClasses[] = {{20, 18, 1}, {26, 22, 2}, {37, 30, 3}, {52, 45, 5}, {INFINITY, 60, 6}};

} // namespace

int KAirportDesignerRunway::RunwayWidthIndex() const {
    // The limits ascend, so the number passed is the index: 25 m passes only 20 and is drawn 22
    // wide.
    return int(
        std::ranges::count_if(WidthClasses, [&](const WidthClass& standard) { return width >= standard.Below; }));
}

float KAirportDesignerRunway::NormalizedWidth() const {
    return WidthClasses[RunwayWidthIndex()].Width;
}

float KAirportDesignerRunway::Border() const {
    const WidthClass& standard = WidthClasses[RunwayWidthIndex()];
    return standard.Below == INFINITY ? std::max(standard.Border, (width - standard.Width) / 2) : standard.Border;
}

} // namespace torvane
