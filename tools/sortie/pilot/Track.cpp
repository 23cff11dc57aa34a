/*
 * Loads a route's points, turned round for Way::Back, and finds the place to steer for: the
 * nearest one on the legs, then `lead` metres onward in the order of the points. A route needs two
 * points or more.
 */
#include "sortie/pilot/Track.h"

#include "engine/core/Data.h"

#include <fmt/format.h>

namespace torvane {

Track::Track(std::string_view route, Way way) {
    for (const Data& point : Data::Load(fmt::format("levels/routes/{}.yaml", route))["Points"].Items())
        points.push_back(point["At"].As<Vec3>());
    if (way == Way::Back) std::ranges::reverse(points);
}

Vec3 Track::PointAhead(Vec3 here, float lead) const {
    Vec3 place = points.front();
    std::size_t next = 1;
    for (std::size_t end = 1; end < points.size(); ++end) {
        const Vec3 from = points[end - 1], leg = points[end] - from;
        const Vec3 foot = Lerp(from, points[end], Dot(here - from, leg) / Dot(leg, leg));
        if (Distance(foot, here) >= Distance(place, here)) continue;
        place = foot;
        next = end;
    }
    // With points at 0, 100 and 300 m on a line, a start at 40 and a lead of 100 use up 60 m to
    // the second point and end at 140.
    for (; next + 1 < points.size() && Distance(place, points[next]) < lead; ++next) {
        lead -= Distance(place, points[next]);
        place = points[next];
    }
    return MoveTowards(place, points[next], lead);
}

} // namespace torvane
