/*
 * Tests what happens to an aircraft away from take-off and landing, and two cases on the runway.
 * In the fixture the test pilot climbs to a safe height, then each test takes over with FlyUntil
 * and its own hands. The last two tests build their own game and Sortie, as they start on the
 * ground. Calls such as Collisione act at once, so their results are checked without a frame in
 * between.
 */
#include "aircraft/Aircraft.h"
#include "aircraft/tankers/E767KW.h"
#include "aircraft/types/Aircraft_C130.h"
#include "controls/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "sortie/pilot/Airmanship.h"
#include "sortie/pilot/TestPilot.h"
#include "support/HandFlownTest.h"

#include <gtest/gtest.h>

namespace torvane {

namespace {

constexpr float Frame = 0.02f;

/// A free flight that the test pilot has taken off into, and left to the test, well clear of the ground.
class InFlightTest : public HandFlownTest {
protected:
    explicit InFlightTest(const char* type = "F18") : HandFlownTest("0129", type) {
        // Both conditions matter: a climbing aircraft can pass 300 m while still stalled, and a
        // test would then begin with a falling one.
        sortie.FlyUntil([] { return Plane().Altitude > 300 && !Plane().Stallo; });
    }
};

TEST_F(InFlightTest, TheTankerThatThePlayerCallsIsCaughtAndFillsTanksThatRanDry) {
    // Just the level part of this direction is used, so the climb does not shift the tanker's
    // place.
    const Vec3 forward = Plane().Object().Forward();
    // High above the islands' hills, which it would fly straight into.
    Vec3 ahead = Plane().Object().Position() + 4000.0f * Normalized(Vec3(forward.x, 0, forward.z));
    ahead.y = 2500;
    // A handle, because the tanker removes itself in the end and the last expectation reads that
    // from the handle turning empty.
    const Handle<SceneObject> tanker = &Scene::Instantiate("Aircrafts/E767/E767KW", ahead, {});
    ASSERT_LT(tanker->Get<E767KW>()->Speed, 150);

    ASSERT_TRUE(
        FlyUntil([&] { air.CatchTanker(*tanker); }, [] { return Plane().Stato == eAereoState::REFUELING; }, 400));
    // While refuelling the body is kinematic, and it must be given back to the physics afterwards,
    // which is checked further down.
    EXPECT_TRUE(Plane().Body().IsKinematic);
    // The last drops burn away while the fuel flows.
    Plane().FuelLeft = 0.1f;
    // One second with no goal burns the 0.1 that is left, and the turbine falls silent.
    FlyUntil([] {}, [] { return false; }, 1);
    // Asserted, because hearing the turbine later proves a restart only if it had stopped here.
    ASSERT_FALSE(Plane().goAudioTurbina->IsPlaying());

    ASSERT_TRUE(FlyUntil([&] { air.CatchTanker(*tanker); }, [] { return Plane().Stato == eAereoState::INVOLO; }, 30));
    EXPECT_EQ(Plane().FuelLeft, Plane().InitialFuel);
    EXPECT_TRUE(Plane().goAudioTurbina->IsPlaying());
    EXPECT_FALSE(Plane().Body().IsKinematic);

    // It stays a while, then goes.
    EXPECT_TRUE(FlyUntil([] {}, [&] { return !tanker; }, 20));
}

TEST_F(InFlightTest, AWreckIsNeitherRefuelledNorSetFlying) {
    Plane().Collisione("Terrain");
    const Vec3 at = Plane().Object().Position();
    // The point lies 500 m above the wreck, so a wreck that was taken up to it would show in the
    // position compared at the end.
    Plane().StartRefueling(at + 500.0f * AxisY, {}, 120, true);
    EXPECT_EQ(Plane().Stato, eAereoState::ESPLOSO);
    EXPECT_FALSE(Plane().Body().IsKinematic);
    EXPECT_FALSE(Plane().ControlsDisabled);

    Plane().StopRefueling();
    EXPECT_EQ(Plane().Stato, eAereoState::ESPLOSO);
    EXPECT_FALSE(Plane().Body().IsKinematic);
    // Exact equality holds because no frame is flown after the position was noted.
    EXPECT_EQ(Plane().Object().Position(), at);
}

TEST_F(InFlightTest, TheAutopilotHoldsItsCourse) {
    Plane().SetAutoPilot(true);
    ASSERT_TRUE(Plane().AutoPilot);
    const float heading = Plane().Object().EulerAngles().y, height = Plane().Object().Position().y;
    // The goal here is the failure: false means that 60 s went by with neither a crash nor the
    // autopilot letting go.
    EXPECT_FALSE(FlyUntil([] {}, [] { return Plane().IsCrashed() || !Plane().AutoPilot; }, 60));
    // The difference is taken round the circle, so headings of 359 and 1 are 2 degrees apart and
    // not 358.
    EXPECT_NEAR(DeltaAngle(Plane().Object().EulerAngles().y, heading), 0, 3);
    EXPECT_NEAR(Plane().Object().Position().y, height, 100);
}

TEST_F(InFlightTest, AWreckUnderTheAutopilotFalls) {
    Plane().SetAutoPilot(true);
    ASSERT_TRUE(Plane().AutoPilot);
    // The autopilot flies with gravity off. The collision has to turn it on again, or the wreck
    // would hang in the air.
    ASSERT_FALSE(Plane().Body().UseGravity);
    Plane().Collisione("Terrain");
    EXPECT_FALSE(Plane().AutoPilot);
    EXPECT_TRUE(Plane().Body().UseGravity);
}

class SwingWingTest : public InFlightTest, public testing::WithParamInterface<const char*> {
protected:
    SwingWingTest() : InFlightTest(GetParam()) {}
};

TEST_P(SwingWingTest, TheWingsSweepBackAndSpreadAgain) {
    const float spread = Plane().StallSpeed;
    // Builds a goal for FlyUntil. The state is captured by value, as the returned lambda outlives
    // the call that made it.
    const auto wingsAre = [](eGearState state) { return [state] { return Plane().WingsState == state; }; };
    InputManager::ActiveInputManager->AnimWingsDown();
    EXPECT_EQ(Plane().WingsState, eGearState::TODOWN);
    // The stall speed changes as soon as the sweep begins, while the wings are still on their way.
    EXPECT_EQ(Plane().StallSpeed, 80);
    ASSERT_TRUE(FlyUntil([] {}, wingsAre(eGearState::DOWN), 6));
    EXPECT_EQ(Plane().WingsAngle, -40);
    // Looks at the wing object itself and not just at the angle's number. A turn of 40 degrees
    // gives sin 40, about 0.64, against the 0.5 asked for.
    EXPECT_GT(Dot(Plane().goWingDx->Forward(), Plane().Object().Right()), SinDeg(30));

    InputManager::ActiveInputManager->AnimWingsUp();
    ASSERT_TRUE(FlyUntil([] {}, wingsAre(eGearState::UP), 6));
    EXPECT_EQ(Plane().WingsAngle, 0);
    EXPECT_EQ(Plane().StallSpeed, spread);
    EXPECT_FALSE(Plane().IsCrashed());
}

INSTANTIATE_TEST_SUITE_P(Types, SwingWingTest, testing::Values("F14", "TORNADO"),
                         [](const auto& info) { return std::string(info.param); });

TEST(GroundRollTest, FullBrakesFromLandingSpeedKeepTheNoseOnTheLine) {
    for (const char* type : {"F18", "F16", "F4E"}) {
        SCOPED_TRACE(type);
        ThrowawayGame game;
        Sortie sortie(game, {.Entry = "0129", .Aircraft = type});
        // The level must have started before the speed is set. From here on the loop ticks the
        // game itself, so Airmanship is what works the controls.
        sortie.FlyUntil([] { return Level::ActiveLevel->Started; });
        Aircraft& plane = *Level::ActiveLevel->ActiveAircraft;

        // Rolling along the line at 85 m/s, the nose two degrees off it.
        const float line = plane.Object().EulerAngles().y;
        plane.Body().Velocity = 85.0f * plane.Object().Forward();
        // The velocity was set along the line just before, so turning the nose now leaves the
        // aircraft rolling slightly sideways, which the brakes could make worse.
        plane.Object().SetEulerAngles({0, line + 2, 0});
        Airmanship air;
        float worst = 0;
        // For each of the 1250 frames the controls are set before the tick that uses them.
        for (float time = 0; time < 25; time += Frame) {
            air.BeginFrame(Frame);
            air.Stop();
            game.Tick(Frame);
            // Keeps the largest swing, since an aircraft that slewed round and straightened out
            // would pass a check made at the end. It starts at 2 degrees and may reach 6.
            worst = std::max(worst, std::abs(DeltaAngle(plane.Object().EulerAngles().y, line)));
        }
        EXPECT_LT(worst, 6);
        EXPECT_LT(plane.Velocita, 2);
        EXPECT_FALSE(plane.IsCrashed());
    }
}

TEST(RocketTest, TheTransportsRocketsBurnOnceForFifteenSecondsOfTheRun) {
    ThrowawayGame game;
    Sortie sortie(game, {.Entry = "0129", .Aircraft = "C130"});
    sortie.Pilot().Lingers = true;
    const Level& level = *Level::ActiveLevel;
    sortie.FlyUntil([&] { return level.Started; });
    const auto& transport = dynamic_cast<const Aircraft_C130&>(*level.ActiveAircraft);

    InputManager::ActiveInputManager->SetLancio();
    const float lit = level.LevelTime;
    float burnt = 0;
    // The goal also does the measuring: burnt is overwritten in each frame with power and so ends
    // as the time of the last one. Watching for 20 s leaves room to notice rockets that burn
    // beyond 15.
    sortie.FlyUntil([&] {
        if (transport.JATOPower > 0) burnt = level.LevelTime - lit;
        return level.LevelTime > lit + 20;
    });
    EXPECT_NEAR(burnt, 15, 0.1f);
    EXPECT_FALSE(transport.IsCrashed());

    // The same command a second time must leave the power at zero, as the rockets are spent.
    InputManager::ActiveInputManager->SetLancio();
    EXPECT_EQ(transport.JATOPower, 0);
}

} // namespace

} // namespace torvane
