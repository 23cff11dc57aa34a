/*
 * Taps Q in a flown lesson and looks at the route points that appear, first without touching
 * Aircraft::DropsRouteMarkers and then with it set. ReleaseQ does the tapping and returns the new
 * points, whose names and recorded speed the second test checks. That test then puts one more
 * point on the wingman itself and expects its NextTarget to stay the same.
 */
#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "aircraft/traffic/TrajectoryTrigger.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/HandFlownTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace torvane {

namespace {

/// The follow lesson, whose wingman flies a route of points named as the markers are.
class RouteMarkerTest : public HandFlownTest {
public:
    // The flag is static and outlives the fixture, so left on it would reach whichever test runs
    // next.
    ~RouteMarkerTest() override { Aircraft::DropsRouteMarkers = false; }

protected:
    RouteMarkerTest() : HandFlownTest("0102") {}

    /// The route points that the Q key added, in the order dropped.
    std::vector<TrajectoryTriggerAircraft2*> ReleaseQ(int times) {
        const std::size_t before = Scene::FindAllOfType<TrajectoryTriggerAircraft2>().size();
        for (int release = 0; release < times; ++release) {
            InputFeed::Tap(KeyOf('q'));
            // The condition never holds, so this flies the full 0.1 s and gives each tap time to
            // act before the next.
            FlyUntil([] {}, [] { return false; }, 0.1f);
        }
        std::vector<TrajectoryTriggerAircraft2*> points = Scene::FindAllOfType<TrajectoryTriggerAircraft2>();
        // Relies on new points being listed last; the min keeps the start inside the list should
        // points have gone meanwhile.
        return {points.begin() + std::ptrdiff_t(std::min(before, points.size())), points.end()};
    }
};

TEST_F(RouteMarkerTest, TheQKeyDropsNothingInPlay) {
    EXPECT_TRUE(ReleaseQ(2).empty());
}

TEST_F(RouteMarkerTest, ADroppedMarkerRecordsTheSpeedAndHandsNothingToTheWingmanThatItCatches) {
    Aircraft::DropsRouteMarkers = true;
    const std::vector<TrajectoryTriggerAircraft2*> markers = ReleaseQ(3);
    ASSERT_EQ(markers.size(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(markers[index]->Object().Name, fmt::format("TRJ{}", 10 * (index + 1)));
    EXPECT_NEAR(markers.back()->TargetSpeed, Plane().Velocita, 1);

    auto* wingman = Scene::FindOfType<TrajectoryControllerAircraft>();
    ASSERT_NE(wingman, nullptr);
    const Handle<SceneObject> next = wingman->NextTarget;
    ASSERT_TRUE(next);
    Scene::Instantiate("Scene/TRJ00", wingman->Object().Position(), {});
    FlyUntil([] {}, [] { return false; }, 0.2f);
    EXPECT_EQ(wingman->NextTarget.Get(), next.Get());
}

} // namespace

} // namespace torvane
