/*
 * Flies a real sortie, ends it by a crash, a landing or the pause menu, and then opens the Replay
 * view and plays the recording back. Once that view is up, Level::ActiveLevel is a Level_Replay,
 * and the same lookups that served the flight reach the aircraft of the playback. InitReplay sets
 * the world to a start point, StartReplay sets it running, and game.Tick moves it on. The tests
 * watch ReplayIndex and the state of the scene from frame to frame.
 */
#include "aircraft/Aircraft.h"
#include "aircraft/carrier/Carrier.h"
#include "aircraft/carrier/CarrierWire.h"
#include "aircraft/replay/ReplayObject.h"
#include "cameras/ReplayCameraKinds.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level_Replay.h"
#include "menus/flight/MenuViewPause.h"
#include "menus/flight/MenuViewReplay.h"
#include "menus/framework/MenuMaster.h"
#include "sortie/Sortie.h"
#include "support/GameTest.h"

#include <algorithm>

namespace torvane {
namespace {

// Holds the ways from a flight into its replay. The accessors look up the active level on each
// call, because that level changes when the replay loads.
class ReplayTest : public GameTest {
protected:
    // The cast to a reference throws std::bad_cast while the flight's own level is still active,
    // so this works only after Crash, LeaveAndWatch or the like has opened the replay.
    Level_Replay& TheLevel() { return dynamic_cast<Level_Replay&>(*Level::ActiveLevel); }
    Aircraft& Plane() { return *Level::ActiveLevel->ActiveAircraft; }

    /// Flies 0101 until the aircraft is well away, does `meanwhile`, and wrecks it on the ground.
    void Crash(const std::function<void()>& meanwhile = [] {}) {
        sortie.emplace(game, SortiePlan{.Entry = "0101"});
        sortie->FlyUntil([] { return Level::ActiveLevel->LevelTime > 60; });
        // A failed ASSERT returns from the function it stands in, which is why Crash has to return
        // void.
        ASSERT_EQ(Plane().Stato, eAereoState::INVOLO);
        meanwhile();
        Plane().CollisioneTerra();
        // Waits at most 500 frames of 0.02 s, ten seconds of game time, for the level to end.
        for (int frame = 0; frame < 500 && !Level::ActiveLevel->HasEnded(); ++frame) game.Tick(0.02f);
        ASSERT_TRUE(Plane().IsCrashed());
        // The crash must have hidden at least one part. Otherwise the later check that the parts
        // are back would pass without proving anything.
        ASSERT_FALSE(GroundCollisionShows());
        // The summary comes up, and the player asks for the replay.
        for (int frame = 0; frame < 200; ++frame) game.Tick(0.02f);
        MenuMaster::instance->LoadView("Replay");
        for (int frame = 0; frame < 50; ++frame) game.Tick(0.02f);
        ASSERT_TRUE(Master::Replay);
    }

    /// The player leaves the flight from the pause menu, and asks for its replay.
    MenuViewReplay& LeaveAndWatch() {
        // The pause view is not on screen during the flight, so the search has to include inactive
        // objects.
        Scene::FindOfType<MenuViewPause>(Search::IncludeInactive)->Exit();
        for (int frame = 0; frame < 200; ++frame) game.Tick(0.02f);
        MenuMaster::instance->LoadView("Replay");
        for (int frame = 0; frame < 50; ++frame) game.Tick(0.02f);
        return dynamic_cast<MenuViewReplay&>(*MenuMaster::instance->ActiveMenuView);
    }

    // One disabled renderer is enough for false. Inactive children are searched too, and a part
    // without renderers counts as showing.
    bool GroundCollisionShows() {
        for (SceneObject* part : Plane().goGroundCollision)
            for (MeshRenderer* renderer : part->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
                if (!renderer->Enabled()) return false;
        return true;
    }

    // Empty until a test puts its own plan in. As a member of the derived class it is destroyed
    // before the GameTest part of the fixture.
    std::optional<Sortie> sortie;
};

TEST_F(ReplayTest, ACrashPlaysBackFromAnIntactAircraftToItsWreck) {
    Crash();
    // The recording ends in a wreck, so each start point has to undo the crash, including what the
    // previous round left in the scene.
    for (int start = 0; start < Level_Replay::StartPoints; ++start) {
        SCOPED_TRACE(start);
        TheLevel().InitReplay(start);
        EXPECT_FALSE(Plane().IsCrashed());
        EXPECT_TRUE(Plane().goModel->IsActive());
        EXPECT_FALSE(Plane().goModelDestroyed->IsActive());
        EXPECT_TRUE(GroundCollisionShows()) << "parts torn off by the crash are back";
    }

    // Long frames play several steps back to back, with no time between them by the real clock.
    TheLevel().InitReplay(Level_Replay::StartPoints - 1);
    TheLevel().StartReplay();
    bool ended = false, wrecked = false;
    // An index lower than that of the frame before marks the end: going from 400 to 0 gives 0 <
    // 400. std::exchange hands back the old index and stores the new one in one step. 2000 frames
    // of 0.1 s cap the wait at 200 seconds.
    for (int frame = 0, last = TheLevel().ReplayIndex(); frame < 2000 && !ended; ++frame) {
        game.Tick(0.1f);
        // At its end playback goes back to the first frame.
        ended = TheLevel().ReplayIndex() < std::exchange(last, TheLevel().ReplayIndex());
        // Leaves before the checks below, since the aircraft is by now back at the first frame and
        // no longer shows the end of the flight.
        if (ended) break;
        wrecked = wrecked || Plane().IsCrashed();
        // A speed taken as distance over zero time would be infinite or NaN. The limit of 1000
        // catches one that is finite but absurd.
        ASSERT_TRUE(std::isfinite(Length(Plane().Velocity))) << "at frame " << frame;
        ASSERT_LT(Plane().Velocita, 1000) << "at frame " << frame;
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(wrecked);
}

TEST_F(ReplayTest, ObjectsDestroyedSinceTheyWereRecordedAreLeftOut) {
    Crash([this] {
        // Like the rubble of a crash, which clears itself away.
        SceneObject& debris = Scene::Create("Debris");
        debris.Add<ReplayObject>();
        // One second of flight with the object in the scene, so that the recording has frames of
        // it, before it is destroyed.
        for (int frame = 0; frame < 50; ++frame) game.Tick(0.02f);
        debris.Destroy();
    });
    TheLevel().InitReplay(Level_Replay::StartPoints - 1);
    TheLevel().StartReplay();
    const int first = TheLevel().ReplayIndex();
    // Ten seconds of playback have to move the index on, although an object from the recording no
    // longer exists.
    for (int frame = 0; frame < 100; ++frame) game.Tick(0.1f);
    EXPECT_GT(TheLevel().ReplayIndex(), first);
}

TEST_F(ReplayTest, ACarrierLandingPlaysBackGearHookAndWireFromEveryStartPoint) {
    sortie.emplace(game, SortiePlan{.Entry = "0006"});
    ASSERT_EQ(sortie->Fly(), Sortie::Result::Win);
    ASSERT_GT(Plane().WireNumber, 0) << "the lesson ends on a wire";
    for (int frame = 0; frame < 200; ++frame) game.Tick(0.02f);
    MenuMaster::instance->LoadView("Replay");
    for (int frame = 0; frame < 50; ++frame) game.Tick(0.02f);
    ASSERT_TRUE(Master::Replay);

    // A straight wire needs just two points, so a third one shows that the hook has pulled it out
    // of line.
    const auto wireBent = [] {
        return std::ranges::any_of(Scene::FindAllOfType<CarrierWire>(), [](const CarrierWire* wire) {
            return wire->Object().Get<LineRenderer>()->Points.size() > 2;
        });
    };
    for (int start = 0; start < Level_Replay::StartPoints; ++start) {
        SCOPED_TRACE(start);
        TheLevel().InitReplay(start);
        TheLevel().StartReplay();
        // Each flag stays set once its state has been seen. Gear, hook, catch and bent wire need
        // not fall in the same frame, but each must occur between this start point and the end.
        bool gear = false, hook = false, held = false, bent = false;
        bool ended = false;
        for (int frame = 0, last = TheLevel().ReplayIndex(); frame < 3000 && !ended; ++frame) {
            game.Tick(0.1f);
            ended = TheLevel().ReplayIndex() < std::exchange(last, TheLevel().ReplayIndex());
            if (ended) break;
            gear = gear || Plane().LandingGearState == eGearState::DOWN;
            hook = hook || Plane().HookEnabled();
            held = held || Plane().Agganciato;
            bent = bent || wireBent();
        }
        ASSERT_TRUE(ended);
        EXPECT_TRUE(gear);
        EXPECT_TRUE(hook);
        EXPECT_TRUE(held);
        EXPECT_TRUE(bent) << "the wire stays straight under the hook";
    }
}

TEST_F(ReplayTest, TheCameraButtonOffersTheCamerasThatTravelWithTheAircraftAmongTheCanyons) {
    // Off the catapult behind the wingman; the land stands between the aircraft and the middle of the map.
    sortie.emplace(game, SortiePlan{.Entry = "0201"});
    sortie->FlyUntil([] { return Level::ActiveLevel->LevelTime > 70; });
    MenuViewReplay& screen = LeaveAndWatch();

    for (int start = 0; start < Level_Replay::StartPoints; ++start) {
        SCOPED_TRACE(start);
        screen.PlayFrom(start);
        bool flyBy = false, alongside = false, backToFollow = false;
        // Presses the button until the choice comes round to the follow view, with 20 presses as
        // the limit.
        for (int press = 0; press < 20 && !backToFollow; ++press) {
            screen.View();
            const ReplayCamera* camera = TheLevel().ActiveReplayCamera();
            // No active replay camera means the follow view. The casts below turn a null pointer
            // into null, so that last press leaves both flags as they are.
            backToFollow = !camera;
            flyBy = flyBy || dynamic_cast<const ReplayCameraDynamic*>(camera);
            alongside = alongside || dynamic_cast<const ReplayCameraSide*>(camera);
        }
        EXPECT_TRUE(flyBy);
        EXPECT_TRUE(alongside);
        EXPECT_TRUE(backToFollow);
    }
}

TEST_F(ReplayTest, SteamThatWasRisingWherePlaybackLeftOffIsGoneFromAnEarlierStartPoint) {
    // The wingman's shot comes a few seconds in.
    sortie.emplace(game, SortiePlan{.Entry = "0201"});
    sortie->FlyUntil([] { return Level::ActiveLevel->LevelTime > 12; });
    MenuViewReplay& screen = LeaveAndWatch();
    const auto steamRises = [] {
        for (const Carrier* carrier : Scene::FindAllOfType<Carrier>())
            for (const auto& catapult : carrier->LaunchParticleSystems)
                for (const ParticleSystem* steam : catapult)
                    if (steam->IsPlaying()) return true;
        return false;
    };
    // Gives the steam up to 20 seconds of game time to appear, and returns at once if it is
    // already rising.
    const auto playUntilSteam = [&] {
        for (int frame = 0; frame < 1000 && !steamRises(); ++frame) game.Tick(0.02f);
        return steamRises();
    };

    screen.PlayFrom(0);
    ASSERT_TRUE(playUntilSteam());
    // No frame runs between this call and the check, so PlayFrom itself has to stop the steam; it
    // can't have died down with time.
    screen.PlayFrom(0);
    EXPECT_FALSE(steamRises());
    EXPECT_TRUE(playUntilSteam()) << "the shot comes again in its place";
}

} // namespace
} // namespace torvane
