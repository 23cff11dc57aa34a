/*
 * Flies aircraft down onto a runway, off its edge and into the sea, and checks the Stato that each
 * arrival ends in. The tests give FlyUntil a control step, an ending condition and a time limit,
 * and assert that the condition was met before they trust the state. RunwayTest flies a normal
 * landing that can be replaced by a bad one near the ground; OverSeaTest starts from settled
 * flight and also covers a stall and its recovery.
 */
#include "engine/physics/RigidBody.h"
#include "navigation/KW_ILS.h"
#include "sortie/pilot/Airmanship.h"
#include "support/HandFlownTest.h"

namespace torvane {

namespace {

using enum eAereoState;

/// The approach to the Islands' airbase, from a few kilometres out.
class RunwayTest : public HandFlownTest {
protected:
    RunwayTest() : HandFlownTest("0128") {}

    /// The airbase's approach whose final the aircraft is on.
    static const SceneObject& Approach() {
        const SceneObject* nearest = nullptr;
        for (const KW_ILS* approach : Scene::Find("ARP1")->GetAllInChildren<KW_ILS>()) {
            const Strip strip = Strip::OfRunway(approach->Object());
            const auto far = [&](const Strip& line) { return Distance(Plane().Object().Position(), line.Aim); };
            // Distances run to the aim point of each strip, not to the KW_ILS object. ARP1 must
            // hold at least one approach, since the result is dereferenced.
            if (!nearest || far(strip) < far(Strip::OfRunway(*nearest))) nearest = &approach->Object();
        }
        return *nearest;
    }

    /// Lands as the pilot would, but for the last `height` metres, where `spoil` flies instead.
    bool LandSpoiled(float height, const std::function<void()>& spoil) {
        const SceneObject& marker = Approach();
        bool spoiling = false;
        return FlyUntil(
            [&] {
                // Latched: once below `height`, `spoil` keeps the controls even if the aircraft
                // climbs above it again.
                spoiling = spoiling || Plane().Altitude < height;
                if (spoiling) spoil();
                else air.LandOnRunway(marker);
            },
            [] { return Plane().Stato != INVOLO; }, 300);
    }
};

TEST_F(RunwayTest, GearInTransitAtTouchDownIsACrash) {
    ASSERT_TRUE(LandSpoiled(6, [&] {
        air.Hands.Gear(false);
        air.HoldAttitude(-2, 0);
    }));
    // Shows that the gear was still moving at touch-down; fully retracted gear would make this a
    // different case.
    EXPECT_EQ(Plane().LandingGearState, eGearState::TOUP) << "the gear was meant to be on its way up";
    FlyUntil([&] { air.Stop(); }, [] { return IsCrash(Plane().Stato); }, 1);
    EXPECT_EQ(Plane().Stato, ESPLOSO);
}

TEST_F(RunwayTest, TooHardASinkIsACrash) {
    ASSERT_TRUE(LandSpoiled(40, [&] { air.Steer(Plane().Object().Forward() * 60.0f - AxisY * 30.0f); }));
    EXPECT_EQ(Plane().Stato, ESPLOSO);
}

TEST_F(RunwayTest, RollingOffThePavingIsACrash) {
    ASSERT_TRUE(FlyUntil([&] { air.LandOnRunway(Approach()); },
                         [] { return IsOnGround(Plane().Stato) && Plane().Velocita < 30; }, 300));
    // Fixed once, because a point worked out anew at each step would move along with the aircraft.
    const Vec3 aside = Plane().Object().Position() + Plane().Object().Right() * 300.0f;
    EXPECT_TRUE(FlyUntil([&] { air.TaxiTo(aside, 25); }, [] { return IsCrash(Plane().Stato); }, 60));
    EXPECT_EQ(Plane().Stato, COLLISIONETERRA);
}

/// Five kilometres astern of the carrier, over open sea.
class OverSeaTest : public HandFlownTest {
protected:
    OverSeaTest() : HandFlownTest("0125") {
        // The flight starts with its speed unmeasured, which reads as a stall for a moment.
        FlyUntil([&] { air.Hold(HeadingOf(Plane().Object().Forward())); }, [] { return false; }, 2);
    }
};

TEST_F(OverSeaTest, ASlowDitchingWithTheGearUpIsNoCrash) {
    const Vec3 away = DirectionOf(HeadingOf(Plane().Object().Forward()) + 60);
    ASSERT_TRUE(FlyUntil(
        [&] {
            air.Hands.Gear(false);
            // Flies at 1.1 times the stall speed and eases the sink from 8 to 1.5 once at 30 m or
            // lower, so that the touch is slow and gentle.
            air.Steer(away * (1.1f * Plane().StallSpeed) - AxisY * (Plane().Altitude > 30 ? 8.0f : 1.5f));
        },
        [] { return Plane().Stato != INVOLO; }, 300));
    FlyUntil([&] { air.Hands.Throttle(0); }, [] { return false; }, 5);
    EXPECT_EQ(Plane().Stato, INMARE);
}

TEST_F(OverSeaTest, TheF18StallsAtTheSpeedOfItsFlapTableAndRecovers) {
    float stalledAt = 0;
    ASSERT_TRUE(FlyUntil(
        [&] {
            air.Hands.Gear(false);
            air.Hands.Throttle(0);
            air.HoldAttitude(8, 0);
            // Overwritten at each step, so it ends as the speed of the last step flown before the
            // loop stopped.
            stalledAt = Plane().Velocita;
        },
        [] { return Plane().Stallo; }, 120));
    EXPECT_NEAR(stalledAt, Plane().FlapStallSpeeds[0], 3);
    EXPECT_TRUE(FlyUntil(
        [&] {
            air.Hands.Throttle(1);
            air.HoldAttitude(-10, 0);
        },
        [] { return !Plane().Stallo; }, 30));
    // The nose was held down to end the stall, so recovery counts only once the aircraft climbs
    // again.
    EXPECT_TRUE(FlyUntil([&] { air.Hold(0); }, [] { return Plane().Body().Velocity.y > 0; }, 30));
}

} // namespace

} // namespace torvane
