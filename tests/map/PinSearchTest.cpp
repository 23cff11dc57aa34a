#include "map/PinFixedGroup.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

std::shared_ptr<MapPin> PinAt(std::string id, float latitude, float longitude) {
    return std::make_shared<MapPin>(std::move(id), latitude, longitude, 0, 2, 0, "", "", "AirportLabel", 1,
                                    MapPin::ForceType::DontMatchColliding);
}

/// One degree of latitude, in kilometres.
constexpr float Degree = 111.195f;

TEST(PinSearch, RepeatedTapsOnACrowdedSpotGoThroughItNearestFirst) {
    PinFixedGroupManager group(10, 360);
    group.Add(PinAt("C", 3 / Degree, 0));
    group.Add(PinAt("A", 1 / Degree, 0));
    group.Add(PinAt("B", 2 / Degree, 0));
    group.Add(PinAt("FAR", 1, 0));
    std::vector<std::string> picked;
    picked.reserve(4);
    for (int tap = 0; tap < 4; ++tap) picked.push_back(group.nearAt({0, 0, 0}, 6)->Id);
    EXPECT_EQ(picked, (std::vector<std::string>{"A", "B", "C", "A"}));

    // A tap elsewhere, or at another zoom, starts again at the nearest.
    group.nearAt({0, 0, 0}, 6);
    EXPECT_EQ(group.nearAt({0, 0, 0}, 60)->Id, "A");
    group.nearAt({0, 0, 0}, 60);
    EXPECT_EQ(group.nearAt({0, 1, 0}, 60)->Id, "FAR");
    EXPECT_EQ(group.nearAt({0, 0.001f, 0}, 60)->Id, "A");
}

TEST(PinSearch, BeyondTheGroupDistanceOnlyTheNearestPinCounts) {
    for (const bool nearFirst : {true, false}) {
        PinFixedGroupManager group(10, 360);
        const auto near = PinAt("NEAR", 30 / Degree, 0), far = PinAt("FAR", 50 / Degree, 0);
        group.Add(nearFirst ? near : far);
        group.Add(nearFirst ? far : near);
        // A radius of 60 km groups within 48 km: the pin at 50 km is no part of the group around the one at 30.
        for (int tap = 0; tap < 3; ++tap) EXPECT_EQ(group.nearAt({0, 0, 0}, 60), near) << nearFirst << tap;
    }
}

TEST(PinSearch, NothingInReachGivesNothingAndTheCycleStillMoves) {
    PinFixedGroupManager empty(1, 360), distant(1, 360);
    distant.Add(PinAt("FAR", 10, 10));
    for (PinFixedGroupManager* group : {&empty, &distant}) {
        EXPECT_EQ(group->nearAt({0, 0, 0}, 100), nullptr);
        EXPECT_EQ(PinFixedGroup::cicles, 0);
        EXPECT_EQ(group->nearAt({0, 0, 0}, 100), nullptr);
        EXPECT_EQ(PinFixedGroup::cicles, 1);
    }
}

} // namespace
} // namespace torvane
