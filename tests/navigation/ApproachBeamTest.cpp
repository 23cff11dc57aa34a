/*
 * Parks a flight at chosen points around a runway's approach and checks what the navigation state,
 * the lens, the beam's words and the radar bar report there. The fixture flies until an approach
 * is selected; HoldAt then places the aircraft relative to its marker and ticks the game, so that
 * the readings follow before they are checked. The last test packs the host's messages at six
 * places, enters the remote scene as a client, replays them and expects the same aids.
 */
#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cockpit/ApproachAids.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "navigation/KW_AccurateILSCalculator.h"
#include "navigation/KW_NavigationManager.h"
#include "remote/NetworkMain.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

/// A world flight home to its airport, held by the test at points of the approach to the runway of its choice.
class ApproachBeamTest : public GameTest {
protected:
    // The helpers below dereference the selected approach and the active level without a test for
    // null, so the flight has to reach both before a test body runs.
    ApproachBeamTest() : sortie(game, {.Entry = "0602", .Plan = "LIPX;"}) {
        sortie.FlyUntil([] { return Navigation().CurrentILS() != nullptr && Level::ActiveLevel->Started; });
    }

    static KW_NavigationManager& Navigation() { return *KW_NavigationManager::instance; }
    static const KW_NavigationState& State() { return Navigation().NavigationState; }
    static Aircraft& Plane() { return *Level::ActiveLevel->ActiveAircraft; }
    static const SceneObject& Marker() { return Navigation().CurrentILS()->Object(); }

    /// `back` metres out along the approach, `up` metres above the marker and `aside` to the right of the line as
    /// seen from the approach, on the heading `turn` off the landing direction; held there a while.
    void HoldAt(float back, float up, float aside, float turn = 0, float seconds = 1) {
        const SceneObject& marker = Marker();
        // Flattened to the ground plane, so that `back` is a level distance and the height comes
        // from `up` alone, even if the marker is tilted.
        const Vec3 along = Normalized(Vec3(marker.Forward().x, 0, marker.Forward().z));
        const Vec3 right = Cross(AxisY, along);
        // `back` counts against the landing direction: 4000 is before the marker, -1000 is 1000 m
        // beyond it.
        const Vec3 place = marker.Position() - along * back + AxisY * up + right * aside;
        // Place and attitude are written again before each tick, since a tick may move the
        // aircraft; the default second makes about 50 ticks, in which the readings follow.
        for (float time = 0; time < seconds; time += 0.02f) {
            Plane().Object().SetPosition(place);
            Plane().Object().SetEulerAngles({0, marker.EulerAngles().y + turn, 0});
            game.Tick(0.02f);
        }
    }
    /// On the beam's line, `back` metres out.
    static float BeamHeight(float back) { return 10 + back * std::tan(5 * DegToRad); }

    Sortie sortie;
};

TEST_F(ApproachBeamTest, TheBeamSaysInRangeTowardsAndAlignedOnItsLineAndTheAidsShowIt) {
    ASSERT_TRUE(Navigation().AccurateILSCalculator) << "a world flight measures its approaches on a beam";
    Plane().GearDown();
    HoldAt(4000, BeamHeight(4000), 0, 0, 5);
    const KW_NavigationState& state = State();
    EXPECT_TRUE(state.isInRange);
    EXPECT_TRUE(state.isTo);
    EXPECT_TRUE(state.isAlignedForLanding);
    EXPECT_NEAR(state.VAngle, 0, 0.02f);
    EXPECT_NEAR(state.HAngle, 0, 0.02f);
    const float threshold = 1.3f * Plane().StallSpeed;
    EXPECT_GT(state.targetSpeed, threshold);
    EXPECT_LT(state.targetSpeed, Plane().StableFlight);
    // On the beam's line the altitude to fly is the altitude flown, which it has closed up on by now.
    EXPECT_NEAR(state.targetAltitude, StateManager::ActiveStateManager->Altitude, 20);
    EXPECT_EQ(GUIIflols::Reading(), GUIIflols::OnPath);
    const Label& words = *Scene::FindOfType<GUIApproachBeam>()->Object().Get<Label>();
    EXPECT_TRUE(words.Enabled());
    EXPECT_TRUE(words.Text.starts_with("TO ALIGNED ")) << words.Text;

    struct Case {
        // Below is taken off the beam's height, so a negative value puts the aircraft above the
        // line: -200 at 4000 m out is 560 m up.
        float Back, Below, Aside;
        GUIIflols::State Lens;
    };
    for (const Case c : {Case{4000, 200, 0, GUIIflols::Low}, Case{4000, -200, 0, GUIIflols::High},
                         Case{4000, 0, 1500, GUIIflols::None}, Case{7000, 0, 0, GUIIflols::None}}) {
        HoldAt(c.Back, BeamHeight(c.Back) - c.Below, c.Aside);
        EXPECT_EQ(GUIIflols::Reading(), c.Lens) << c.Below << " m below, " << c.Aside << " m aside";
    }
    HoldAt(6000, BeamHeight(6000), 300);
    EXPECT_LT(Navigation().ApproachAside(), -1) << "to the right of the line the runway lies to the left";
    HoldAt(6000, BeamHeight(6000), -300);
    EXPECT_GT(Navigation().ApproachAside(), 1);
}

TEST_F(ApproachBeamTest, PastTheThresholdOrFlyingAwayTheBeamNoLongerGuides) {
    // The place is still on the beam, so only the reversed heading takes the alignment away.
    HoldAt(6000, BeamHeight(6000), 0, 180);
    EXPECT_TRUE(State().isInRange);
    EXPECT_FALSE(State().isAlignedForLanding) << "it points away from the runway";

    HoldAt(-1000, 10, 0);
    EXPECT_FALSE(State().isTo);
    EXPECT_FALSE(State().isInRange);
    EXPECT_TRUE(State().isAlignedForLanding) << "on the runway, past its threshold";
    const Label& words = *Scene::FindOfType<GUIApproachBeam>()->Object().Get<Label>();
    EXPECT_FALSE(words.Enabled());

    HoldAt(30000, BeamHeight(30000), 0);
    EXPECT_FALSE(State().isInRange) << "beyond the far end of the approach";
}

/// What the approach aids show: the lens's picture, the beam's words if shown, and where the radar's runway and
/// alignment bar stand.
struct AidsShown {
    std::string Lens, Words;
    Vec3 RunwayTurn, Bar;
    bool BarShown = false;

    // Equality takes in all the fields, while the printout gives just the z of RunwayTurn and the
    // x of Bar; two values that print alike can therefore still differ.
    bool operator==(const AidsShown&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const AidsShown& shown) {
        return out << shown.Lens << " '" << shown.Words << "' runway " << shown.RunwayTurn.z << " bar " << shown.Bar.x
                   << (shown.BarShown ? "" : " hidden");
    }
};

// Whole numbers absorb small differences between the two scenes, though values on either side of a
// half still part: 0.4 gives 0 and 0.6 gives 1.
Vec3 Rounded(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

AidsShown Aids() {
    // Its figures change as the aircraft closes up on them, so they are read now.
    Scene::FindOfType<GUIApproachBeam>()->UpdateEvery();
    const Label& words = *Scene::FindOfType<GUIApproachBeam>()->Object().Get<Label>();
    const GUIRadarHeading& radar = *Scene::FindOfType<GUIRadarHeading>();
    // The text of a disabled label counts as empty, so stale words do not enter the comparison.
    // The bar's position is multiplied by 100 before rounding and is thus compared in hundredths:
    // 0.123 becomes 12.
    return {.Lens = Scene::FindOfType<GUIIflols>()->Object().Get<Sprite>()->Name,
            .Words = words.Enabled() ? words.Text : "",
            .RunwayTurn = Rounded(radar.Runway->LocalEulerAngles()),
            .Bar = Rounded(radar.HAlign->LocalPosition() * 100.0f),
            .BarShown = radar.HAlign->ActiveSelf()};
}

TEST_F(ApproachBeamTest, AControllerShowsTheHostsApproachAsTheHostsAidsShowIt) {
    using namespace Protocol;
    Plane().GearDown();
    struct Moment {
        std::string Snapshot, Target, Approach;
        AidsShown Host;
    };
    std::vector<Moment> moments;
    struct Place {
        float Back, Below, Aside;
    };
    for (const Place place : {Place{4000, 0, 0}, Place{4000, 200, 0}, Place{4000, -200, 0}, Place{6000, 0, 300},
                              Place{7000, 0, 0}, Place{-1000, 0, 0}}) {
        HoldAt(place.Back, BeamHeight(place.Back) - place.Below, place.Aside);
        const KW_NavigationState& state = State();
        const SceneObject& plane = Plane().Object();
        // `state` refers to live values, so they are packed into strings before the next HoldAt
        // changes them. std::apply spreads the tuple from ShownApproach into separate arguments,
        // in the tuple's order.
        moments.push_back({RpcSetAircraft.Pack(plane.Position(), plane.EulerAngles(), 100, 500, 0, false, 1, 0),
                           RpcSetTarget.Pack(state.Ident, state.Distance, state.Heading, state.VAngle, state.HAngle),
                           std::apply([](const auto&... values) { return RpcSetApproach.Pack(values...); },
                                      NetworkMain::ShownApproach()),
                           Aids()});
    }

    // Role and play box are set before the remote scene is entered, so that it starts with them.
    // The flag is static and does not go with the scene, hence the reset at the end.
    NetworkMain::IsClient = true;
    Master::SelectedPlayBox = PlayBox::Find("0602");
    game.Enter("remote");
    for (const Moment& moment : moments) {
        for (const std::string& packet : {moment.Snapshot, moment.Target, moment.Approach})
            ASSERT_TRUE(NetworkMain::Receive(packet));
        game.Advance(0.5f);
        EXPECT_EQ(Aids(), moment.Host);
    }
    NetworkMain::IsClient = false;
}

} // namespace
} // namespace torvane
