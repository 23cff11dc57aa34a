/*
 * Places the player's aircraft near the volcano and checks which states the eruption may change.
 * SetUp flies the entry for a few seconds and finds the volcano in the scene; the tests then set
 * the aircraft's state and call the explosion directly, or let the ash act through a short advance
 * of the game.
 */
#include "aircraft/Aircraft.h"
#include "aircraft/triggers/ExplosionRandomTime.h"
#include "cockpit/GUIMessage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

namespace torvane {
namespace {

/// The Canyon's volcano blows up only an aircraft that is whole and still in play.
class EruptionTest : public GameTest {
protected:
    void SetUp() override {
        // Built here and not in the constructor, and kept as a member so that the level lives
        // through the whole test.
        sortie.emplace(game, SortiePlan{.Entry = "0225"});
        sortie->FlyUntil([] { return Level::ActiveLevel->LevelTime > 5; });
        volcano = Scene::FindOfType<ExplosionRandomTime>();
        // A fatal failure in SetUp keeps the test body from running with a null volcano.
        ASSERT_TRUE(volcano);
    }

    Aircraft& Plane() { return *Level::ActiveLevel->ActiveAircraft; }

    void Erupt() {
        Plane().SetPosition(volcano->Object().Position() + Vec3(0, 200, 100));
        // Called directly, so that no test has to wait for the eruption's own time.
        volcano->Explosion();
    }

    std::optional<Sortie> sortie;
    ExplosionRandomTime* volcano = nullptr;
};

TEST_F(EruptionTest, DestroysAnAircraftInFlight) {
    Erupt();
    EXPECT_EQ(Plane().Stato, eAereoState::ESPLOSO);
}

TEST_F(EruptionTest, ItsAshStopsTheEnginesOfAnAircraftNearby) {
    Plane().SetPosition(volcano->Object().Position() + Vec3(0, 1500, 2000));
    // With the time at zero, the next 0.1 s is enough for the failure to come.
    volcano->FailureTime = 0;
    game.Advance(0.1f);
    EXPECT_LE(Plane().FuelLeft, 0) << "the tanks are cut off";
    const Label& message = *Level::ActiveLevel->GUIMessage->Label;
    EXPECT_EQ(message.Text, Localization::Get("msg_vulcanofailure"));
    // The check above would also pass if the lookup returned its key, so this one asks for a real
    // text.
    EXPECT_NE(message.Text, "msg_vulcanofailure") << "a text in words";
}

TEST_F(EruptionTest, SparesAWreck) {
    // The wreck must keep its state: a change to ESPLOSO would mean that it was blown up a second
    // time.
    Plane().CollisioneTerra();
    Erupt();
    EXPECT_EQ(Plane().Stato, eAereoState::COLLISIONETERRA);
}

TEST_F(EruptionTest, SparesAnAircraftThatHasWon) {
    Level::ActiveLevel->Win();
    Erupt();
    EXPECT_FALSE(Plane().IsCrashed());
}

} // namespace
} // namespace torvane
