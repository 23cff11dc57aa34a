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

#include <gtest/gtest.h>

namespace torvane {

namespace {

constexpr float Frame = 0.02f;

void Idle() {}

/// A free flight that the test pilot has taken off into, and left to the test, well clear of the ground.
class InFlightTest : public testing::Test {
protected:
    explicit InFlightTest(const char* type = "F18") : sortie(game, {.Entry = "0129", .Aircraft = type}) {
        sortie.Pilot().Lingers = true;
        sortie.FlyUntil([] { return plane().Altitude > 300 && !plane().Stallo; });
    }

    static Aircraft& plane() { return *Level::ActiveLevel->ActiveAircraft; }

    /// Flies `manoeuvre` until `done`, for at most `seconds` of game time; false if that ran out.
    bool FlyUntil(float seconds, const std::function<void()>& manoeuvre, const std::function<bool()>& done) {
        for (float time = 0; time < seconds; time += Frame) {
            air.BeginFrame(Frame);
            manoeuvre();
            game.Tick(Frame);
            if (done()) return true;
        }
        return false;
    }

    ThrowawayGame game;
    Sortie sortie;
    Airmanship air;
};

TEST_F(InFlightTest, TheTankerThatThePlayerCallsIsCaughtAndFillsTanksThatRanDry) {
    const Vec3 forward = plane().Object().Forward();
    // High above the islands' hills, which it would fly straight into.
    Vec3 ahead = plane().Object().Position() + 4000.0f * Normalized(Vec3(forward.x, 0, forward.z));
    ahead.y = 2500;
    const Handle<SceneObject> tanker = &Scene::Instantiate("Aircrafts/E767/E767KW", ahead, {});
    ASSERT_LT(tanker->Get<E767KW>()->Speed, 150);

    const auto catchIt = [&] { air.CatchTanker(*tanker); };
    ASSERT_TRUE(FlyUntil(400, catchIt, [] { return plane().Stato == eAereoState::REFUELING; }));
    EXPECT_TRUE(plane().Body().IsKinematic);
    // The last drops burn away while the fuel flows.
    plane().FuelLeft = 0.1f;
    FlyUntil(1, Idle, [] { return false; });
    ASSERT_FALSE(plane().goAudioTurbina->IsPlaying());

    ASSERT_TRUE(FlyUntil(30, catchIt, [] { return plane().Stato == eAereoState::INVOLO; }));
    EXPECT_EQ(plane().FuelLeft, plane().InitialFuel);
    EXPECT_TRUE(plane().goAudioTurbina->IsPlaying());
    EXPECT_FALSE(plane().Body().IsKinematic);

    // It stays a while, then goes.
    EXPECT_TRUE(FlyUntil(20, Idle, [&] { return !tanker; }));
}

TEST_F(InFlightTest, AWreckIsNeitherRefuelledNorSetFlying) {
    plane().Collisione("Terrain");
    const Vec3 at = plane().Object().Position();
    plane().StartRefueling(at + 500.0f * AxisY, {}, 120, true);
    EXPECT_EQ(plane().Stato, eAereoState::ESPLOSO);
    EXPECT_FALSE(plane().Body().IsKinematic);
    EXPECT_FALSE(plane().ControlsDisabled);

    plane().StopRefueling();
    EXPECT_EQ(plane().Stato, eAereoState::ESPLOSO);
    EXPECT_FALSE(plane().Body().IsKinematic);
    EXPECT_EQ(plane().Object().Position(), at);
}

TEST_F(InFlightTest, TheAutopilotHoldsItsCourse) {
    plane().SetAutoPilot(true);
    ASSERT_TRUE(plane().AutoPilot);
    const float heading = plane().Object().EulerAngles().y, height = plane().Object().Position().y;
    EXPECT_FALSE(FlyUntil(60, Idle, [] { return plane().IsCrashed() || !plane().AutoPilot; }));
    EXPECT_NEAR(DeltaAngle(plane().Object().EulerAngles().y, heading), 0, 3);
    EXPECT_NEAR(plane().Object().Position().y, height, 100);
}

TEST_F(InFlightTest, AWreckUnderTheAutopilotFalls) {
    plane().SetAutoPilot(true);
    ASSERT_TRUE(plane().AutoPilot);
    ASSERT_FALSE(plane().Body().UseGravity);
    plane().Collisione("Terrain");
    EXPECT_FALSE(plane().AutoPilot);
    EXPECT_TRUE(plane().Body().UseGravity);
}

class SwingWingTest : public InFlightTest, public testing::WithParamInterface<const char*> {
protected:
    SwingWingTest() : InFlightTest(GetParam()) {}
};

TEST_P(SwingWingTest, TheWingsSweepBackAndSpreadAgain) {
    const float spread = plane().StallSpeed;
    const auto wingsAre = [](eGearState state) { return [state] { return plane().WingsState == state; }; };
    InputManager::ActiveInputManager->AnimWingsDown();
    EXPECT_EQ(plane().WingsState, eGearState::TODOWN);
    EXPECT_EQ(plane().StallSpeed, 80);
    ASSERT_TRUE(FlyUntil(6, Idle, wingsAre(eGearState::DOWN)));
    EXPECT_EQ(plane().WingsAngle, -40);
    EXPECT_GT(Dot(plane().goWingDx->Forward(), plane().Object().Right()), SinDeg(30));

    InputManager::ActiveInputManager->AnimWingsUp();
    ASSERT_TRUE(FlyUntil(6, Idle, wingsAre(eGearState::UP)));
    EXPECT_EQ(plane().WingsAngle, 0);
    EXPECT_EQ(plane().StallSpeed, spread);
    EXPECT_FALSE(plane().IsCrashed());
}

INSTANTIATE_TEST_SUITE_P(Types, SwingWingTest, testing::Values("F14", "TORNADO"),
                         [](const auto& info) { return std::string(info.param); });

TEST(GroundRollTest, FullBrakesFromLandingSpeedKeepTheNoseOnTheLine) {
    for (const char* type : {"F18", "F16", "F4E"}) {
        SCOPED_TRACE(type);
        ThrowawayGame game;
        Sortie sortie(game, {.Entry = "0129", .Aircraft = type});
        sortie.FlyUntil([] { return Level::ActiveLevel->Started; });
        Aircraft& plane = *Level::ActiveLevel->ActiveAircraft;

        // Rolling along the line at 85 m/s, the nose two degrees off it.
        const float line = plane.Object().EulerAngles().y;
        plane.Body().Velocity = 85.0f * plane.Object().Forward();
        plane.Object().SetEulerAngles({0, line + 2, 0});
        Airmanship air;
        float worst = 0;
        for (float time = 0; time < 25; time += Frame) {
            air.BeginFrame(Frame);
            air.Stop();
            game.Tick(Frame);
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
    sortie.FlyUntil([&] {
        if (transport.JATOPower > 0) burnt = level.LevelTime - lit;
        return level.LevelTime > lit + 20;
    });
    EXPECT_NEAR(burnt, 15, 0.1f);
    EXPECT_FALSE(transport.IsCrashed());

    InputManager::ActiveInputManager->SetLancio();
    EXPECT_EQ(transport.JATOPower, 0);
}

} // namespace

} // namespace torvane
