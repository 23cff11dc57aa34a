/*
 * Checks target selection and measuring with a lone navigation manager and tags placed by hand
 * around an aircraft at the origin. Tests add or destroy tags, call Refresh so that the manager
 * takes notice, and then read its NavigationState, which the fixture holds by reference. The last
 * test goes past the manager and calls the beam calculator directly.
 */
#include "engine/render/Camera.h"
#include "navigation/KW_AccurateILSCalculator.h"
#include "navigation/KW_NavigationManager.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// The aircraft is at the origin.
class NavigationTest : public GameTest {
protected:
    /// Its approaches are named by the order in which they are to be offered, and added in the opposite one.
    TargetTag& AddTag(const std::string& name, Vec3 position, int approaches = 0) {
        const auto build = [&](SceneObject& object) {
            object.SetPosition(position);
            object.Add<TargetTag>(name);
            for (int order = approaches; order > 0; --order) {
                KW_ILS& marker = object.AddChild("Marker").Add<KW_ILS>();
                marker.runwayOrder = order;
                marker.ILS_ID = std::to_string(order);
            }
        };
        return *Scene::Create(name, build).Get<TargetTag>();
    }
    void Refresh() { game.Advance(0.3f); }

    // Has to stay ahead of `state`, which is bound to a member of this manager.
    KW_NavigationManager& navigation = Scene::Create("Navigation").Add<KW_NavigationManager>();
    const KW_NavigationState& state = navigation.NavigationState;
};

TEST_F(NavigationTest, MeasuresATagAndItsApproach) {
    // 3000 to the left, 3000 ahead and 300 down: the distance is the root of 3000² + 300² + 3000²,
    // or 4253, and 300 over the level 4243 makes 4.04 degrees, positive for a target below.
    AddTag("CAR", {-3000, -300, 3000}, 1);
    Refresh();
    navigation.SetTarget("CAR");
    Refresh();
    EXPECT_EQ(state.Ident, "CAR");
    EXPECT_NEAR(state.Distance, 4253, 1);
    EXPECT_NEAR(state.Heading, -45, 0.01f);
    EXPECT_NEAR(state.VAngle, 4.04f, 0.01f);
    EXPECT_NEAR(state.HAngle, 45, 0.01f);
}

TEST_F(NavigationTest, TheRadarButtonStepsThroughApproachesThenNearbyTags) {
    AddTag("ARP", {0, 0, 500}, 2);
    AddTag("FAR", {0, 0, 20000});
    AddTag("OIL", {0, 0, 9000});
    Refresh();
    // OIL at 9000 is offered but FAR at 20000 is not, and the fourth press starts again at ARP1.
    for (const char* expected : {"ARP1", "ARP2", "OIL", "ARP1"}) {
        navigation.NextTargetTag();
        const KW_ILS* approach = navigation.CurrentILS();
        EXPECT_EQ(navigation.CurrentIdent() + (approach ? approach->ILS_ID : ""), expected);
    }
    // ARP has two approaches, so an index of 7 falls back to the first.
    navigation.SetTarget(KW_NavigationTarget("ARP", 7));
    EXPECT_EQ(navigation.ILSIndex(), 0);
}

TEST_F(NavigationTest, ATargetPassesToItsNamesakeAndIsDroppedWithoutOne) {
    navigation.SetTarget("LIPX");
    EXPECT_TRUE(state.IsAirport);

    TargetTag& first = AddTag("LIPX", {0, 0, 100}, 1);
    Refresh();
    EXPECT_FALSE(navigation.CurrentWaypoint());
    navigation.SetTarget("nowhere");
    EXPECT_EQ(navigation.CurrentTargetTag(), &first);

    // A second tag of the same name is left out of both lists while the first one lives; the
    // distance of 200 after the first is destroyed shows that it has taken over.
    TargetTag& second = AddTag("LIPX", {0, 0, 200}, 1);
    EXPECT_EQ(TargetTag::AllTargetTags.size(), 1u);
    EXPECT_EQ(KW_ILS::AllILSs.size(), 1u);
    first.Object().Destroy();
    Refresh();
    EXPECT_EQ(state.Distance, 200);

    second.Object().Destroy();
    Refresh();
    EXPECT_EQ(navigation.CurrentIdent(), "");
    EXPECT_EQ(state.Distance, 0);
}

TEST_F(NavigationTest, TheAccurateCalculatorPlacesTheAircraftInItsBeam) {
    SceneObject& beam = Scene::Create("Beam");
    beam.Add<Camera>().FarClip = 10000;
    auto& calculator = beam.Add<KW_AccurateILSCalculator>();
    calculator.PlaceOver(Scene::Create("Threshold"));
    const auto measure = [&](Vec3 position, Vec3 forward) {
        KW_NavigationState result;
        calculator.Calculate(result, {position, forward, position.y, 100, 330});
        return result;
    };
    // Halfway along the beam's 10000: 5000 sin 5° = 436, plus 10, is the height of 446, and 5000
    // cos 5° = 4981 is the way back from the threshold.
    const Vec3 onBeam = beam.TransformPoint({0, 0, 5000});
    EXPECT_THAT(onBeam, IsNear(Vec3(0, 446, -4981), 1));

    const KW_NavigationState centred = measure(onBeam, AxisZ);
    EXPECT_TRUE(centred.isInRange && centred.isTo && centred.isAlignedForLanding);
    EXPECT_THAT(Vec2(centred.VAngle, centred.HAngle), IsNear(Vec2(0), 0.001f));
    EXPECT_NEAR(centred.targetSpeed, 230, 0.1f);
    EXPECT_FALSE(measure(onBeam, -AxisZ).isAlignedForLanding);
    // In this calculator HAngle answers to height and VAngle to the sideways offset; 9000 to the
    // left gives a VAngle of exactly 1.
    EXPECT_GT(measure(onBeam - AxisY * 200.0f, AxisZ).HAngle, 0);
    EXPECT_EQ(measure(onBeam - AxisX * 9000.0f, AxisZ).VAngle, 1);

    const KW_NavigationState rolling = measure({0, 0, 1000}, AxisZ);
    EXPECT_TRUE(!rolling.isTo && !rolling.isInRange && rolling.isAlignedForLanding);
}

} // namespace
} // namespace torvane
