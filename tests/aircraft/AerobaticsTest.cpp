/*
 * Steps the manoeuvre code directly, with no level or physics around it. Each test arms it with a
 * device tilt and a speed, then calls Fly in fixed steps and watches which state comes back and
 * how the bare scene object turns.
 */
#include "aircraft/AircraftAerobatics.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace torvane {

namespace {

using Flight = AircraftAerobatics::Flight;

constexpr float Step = 0.02f;

class AerobaticsTest : public EngineTest {
protected:
    /// Flies the manoeuvre under way to its end; the seconds that it took, or -1 if it never ended.
    float FlyToTheEnd(AircraftAerobatics& manoeuvre) {
        // Gives up after 999 steps, just under 20 s, so a manoeuvre that never finishes fails the
        // test and does not hang it.
        for (int step = 1; step < 1000; ++step)
            if (manoeuvre.Fly(aircraft, Step) == Flight::Finished) return step * Step;
        return -1;
    }

    AircraftAerobatics aerobatics;
    SceneObject& aircraft = Scene::Create("Aircraft");
};

constexpr Vec3 NoseUp{-80, 0, 0};
constexpr float Fast = 150;

TEST_F(AerobaticsTest, AnExtremeTiltFliesOneLoopUntilTheDeviceComesBackTowardsLevel) {
    aerobatics.Arm(NoseUp, Fast);
    ASSERT_TRUE(aerobatics.Loop);
    // The end falls on a whole step, hence the tolerance of one.
    EXPECT_NEAR(FlyToTheEnd(aerobatics), AircraftAerobatics::LoopSweep / AircraftAerobatics::LoopRate, Step);
    EXPECT_EQ(aerobatics.Fly(aircraft, Step), Flight::None);

    // Held there, the tilt starts nothing more; back towards level, it may start the next loop.
    aerobatics.Arm(NoseUp, Fast);
    EXPECT_EQ(aerobatics.Fly(aircraft, Step), Flight::None);
    aerobatics.Arm({-20, 0, 0}, Fast);
    aerobatics.Arm(NoseUp, Fast);
    EXPECT_EQ(aerobatics.Fly(aircraft, Step), Flight::Flying);
}

TEST_F(AerobaticsTest, ATiltShortOfTheLimitOrTooSlowStartsNothing) {
    struct Case {
        Vec3 Tilt;
        float Speed;
    };
    // Each case misses by one thing: 100 is too slow for either manoeuvre, and at full speed 70
    // degrees of pitch and 80 of bank are too little.
    const Case cases[] = {{NoseUp, 100}, {{-70, 0, 0}, Fast}, {{0, 0, 90}, 100}, {{0, 0, -80}, Fast}};
    for (const Case& tilt : cases) {
        AircraftAerobatics idle;
        idle.Arm(tilt.Tilt, tilt.Speed);
        EXPECT_EQ(idle.Fly(aircraft, Step), Flight::None) << tilt.Tilt.x << " " << tilt.Tilt.z << " " << tilt.Speed;
    }
}

TEST_F(AerobaticsTest, ABankPastTheLimitRollsThatWayRoundForASecond) {
    float firstBank[2] = {};
    for (int side = 0; side < 2; ++side) {
        AircraftAerobatics rolls;
        // Both sides share one aircraft, so the second roll must start level again for its first
        // bank to be comparable.
        aircraft.SetRotation(Quat(1, 0, 0, 0));
        rolls.Arm({0, 0, side == 0 ? -90.0f : 90.0f}, Fast);
        ASSERT_EQ(rolls.Fly(aircraft, Step), Flight::Flying);
        // After a single step the height of the right wing's direction already tells which way the
        // roll goes.
        firstBank[side] = aircraft.Right().y;
        // The assertion above has flown one step that FlyToTheEnd does not count, so a step is
        // taken off the expected time.
        EXPECT_NEAR(FlyToTheEnd(rolls), AircraftAerobatics::RollSweep / AircraftAerobatics::RollRate - Step,
                    1.5f * Step);
    }
    EXPECT_LT(firstBank[0] * firstBank[1], 0) << "the two rolls go opposite ways";
}

} // namespace

} // namespace torvane
