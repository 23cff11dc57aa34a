/*
 * Lands on, parks on and leaves a moving carrier with the hand-flown aircraft. Each test gives
 * FlyUntil what the hands do in a frame, the goal and a time limit, and goes on from the state in
 * which the last stretch ended. The wires, the release and the catapult therefore have to be
 * passed in that order.
 */
#include "aircraft/carrier/Carrier.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "support/HandFlownTest.h"

namespace torvane {

namespace {

/// A free flight of the F18 around the Islands' carrier.
class DeckTest : public HandFlownTest {
protected:
    DeckTest() : HandFlownTest("0125") {}

    // Reached through the active level at each call, so it needs a level with a carrier loaded.
    SceneObject& Ship() const { return *Level::ActiveLevel->ActiveCarrier->Get<Carrier>()->CarrierShip; }
};

class WireTest : public DeckTest, public testing::WithParamInterface<int> {};

TEST_P(WireTest, CatchesAndHoldsThenLetsGo) {
    const int wire = GetParam();
    ASSERT_TRUE(FlyUntil([&] { air.LandOnCarrier(wire); }, [&] { return Plane().Agganciato; }, 300));
    EXPECT_EQ(Plane().WireNumber, wire);

    // Timing starts in the frame that first shows the aircraft caught, and the second clock starts
    // when it has stopped. The two waits are thus measured apart: the aircraft stays hooked for a
    // while after it stands still.
    const float caught = Time::Now();
    ASSERT_TRUE(FlyUntil([&] { air.Stop(); }, [&] { return Plane().Stato == eAereoState::APPONTATO; }, 5));
    EXPECT_NEAR(Time::Now() - caught, Aircraft::ArrestSeconds, 0.05f);
    const float stopped = Time::Now();
    ASSERT_TRUE(FlyUntil([&] { air.Stop(); }, [&] { return !Plane().Agganciato; }, 5));
    EXPECT_NEAR(Time::Now() - stopped, Aircraft::ReleaseSeconds, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Deck, WireTest, testing::Values(1, 2, 3, 4));

TEST_F(DeckTest, ParkedThroughTheShipsTurnItStaysPutAndLaunchesAgain) {
    ASSERT_TRUE(FlyUntil([&] { air.LandOnCarrier(3); }, [&] { return Plane().Stato == eAereoState::APPONTATO; }, 300));
    // The wire must have let go before the position is noted, so that the release is no part of
    // what is measured.
    ASSERT_TRUE(FlyUntil([&] { air.Stop(); }, [&] { return !Plane().Agganciato; }, 5));

    // Taken in the ship's own coordinates, where the ship's travel and turn cancel out; what is
    // left is the aircraft's sliding on the deck.
    const Vec3 parked = Ship().InverseTransformPoint(Plane().Object().Position());
    const float headingBefore = Ship().EulerAngles().y;
    // The goal is never met, so this simply lets 60 s pass and its result is not checked.
    FlyUntil([&] { air.Stop(); }, [] { return false; }, 60);
    EXPECT_THAT(Ship().InverseTransformPoint(Plane().Object().Position()), IsNear(parked, 0.5f));
    EXPECT_NE(Ship().EulerAngles().y, headingBefore) << "the ship was meant to be turning";

    // The ship sails on, so the catapult is looked for afresh in each frame.
    const Carrier& carrier = *Level::ActiveLevel->ActiveCarrier->Get<Carrier>();
    const auto catapult = [&] { return Ship().TransformPoint(carrier.CarrierCatapults[0].CatapultPosition); };
    ASSERT_TRUE(
        FlyUntil([&] { air.TaxiTo(catapult()); }, [&] { return Plane().Stato == eAereoState::LANCIOPRONTO; }, 240));
    ASSERT_TRUE(FlyUntil([&] { air.TakeOff(); }, [&] { return Plane().Altitude > 100; }, 60));
    EXPECT_EQ(Plane().Stato, eAereoState::INVOLO);
}

TEST_F(DeckTest, PassingOverTheWiresIsABolterNotACrash) {
    bool caught = false;
    ASSERT_TRUE(FlyUntil(
        [&] {
            // The strip is taken anew in each frame and its aim moved 45 m on along its direction,
            // so the aircraft touches down beyond the fourth wire.
            Strip past = Strip::OfCarrier(4);
            past.Aim += past.Forward() * 45.0f;
            air.Land(past);
            // Remembered over all frames of the approach, since a look at the end alone would miss
            // a catch that had already let go.
            caught = caught || Plane().Agganciato;
        },
        [&] { return Plane().Stato == eAereoState::INPONTE; }, 300));
    // The deck has been touched by now; getting airborne again within 20 s is what makes it a
    // bolter.
    ASSERT_TRUE(FlyUntil([&] { air.TakeOff(); }, [&] { return Plane().Stato == eAereoState::INVOLO; }, 20));
    EXPECT_FALSE(caught);
    EXPECT_FALSE(IsCrash(Plane().Stato));
}

} // namespace

} // namespace torvane
