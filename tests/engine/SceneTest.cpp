/*
 * Checks when scene objects wake, run, move and die, mostly by comparing the order in which hooks
 * were called. The hooks and the routine of a Diarist go through Note, which adds a line to a
 * shared journal; Taken hands the lines to an assertion and empties the journal for the next one.
 * A test sets up its objects and then drives time itself through Tick or Advance, so whatever is
 * asserted before such a call happened at once, and the rest had to wait for a frame. Other tests
 * count steps and frames, compare positions, or check worker threads and lookups by class.
 */
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <future>
#include <mutex>
#include <thread>

namespace torvane {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes every hook into a journal, and runs `Action` in the one named `ActIn`.
struct Diarist : Behaviour {
    explicit Diarist(Journal& journal) : journal(journal) {}

    // A hook name as it is passed to Note, such as "start". Left empty it matches none, so Action
    // may stay unset. Once it names a hook, Action has to be set too, since calling an empty
    // std::function throws.
    std::string ActIn;
    std::function<void(Diarist&)> Action;

    void Note(const std::string& hook) {
        // Action runs before the line is written, and Object().Name is read after it. An Action
        // that destroys its own object therefore depends on Destroy taking effect later, in a
        // tick.
        if (hook == ActIn) Action(*this);
        journal.push_back(Object().Name + " " + hook);
    }
    // Writes its first line as soon as it is started, and the second after one second of game
    // time. A member coroutine holds only a pointer to its object, so it must not be resumed once
    // the Diarist is gone.
    Routine Count() {
        Note("routine");
        co_await Rest();
        Note("rested");
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& /*other*/) override { Note("trigger"); }

private:
    static Routine Rest() { co_await WaitSeconds(1); }
    Journal& journal;
};

// Moves one unit along x in each step, so its distance equals the number of steps, and counts
// frames apart from them.
struct Walker : Behaviour {
    int Steps = 0, Frames = 0;
    void OnStep(float /*dt*/) override {
        ++Steps;
        Object().Move(AxisX);
    }
    void OnFrame(float /*dt*/) override { ++Frames; }
};

// Bases are destroyed in reverse order, so this one has to be listed before EngineTest. As a
// member of SceneTest the journal would go first, and a Diarist destroyed with the scene would
// write into a dead vector.
struct JournalHolder {
    Journal journal;
};

/// The journal is a base, so that it outlives the scene.
class SceneTest : protected JournalHolder, public EngineTest {
protected:
    // Empties the journal in place, so the references held by living Diarists stay valid.
    Journal Taken() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, ATemplateWakesWholeAndAnInactivePartWaits) {
    Scene::RegisterTemplate("Things/Pair", [&](SceneObject& root) {
        auto& first = root.Add<Diarist>(journal);
        first.ActIn = "create";
        // "Late" is added further down, yet has to be found from the first create hook: hooks wait
        // until the whole template is built.
        first.Action = [](Diarist&) { EXPECT_TRUE(Scene::Find("Pair(Clone)/Late")); };
        root.AddChild("Late").Add<Diarist>(journal).SetEnabled(false);
        SceneObject& hidden = root.AddChild("Hidden");
        hidden.Add<Diarist>(journal);
        hidden.SetActive(false);
    });
    SceneObject& pair = Scene::Instantiate("Things/Pair");
    // A disabled behaviour on an active object is created but not enabled, while one on an
    // inactive object gets no hook at all.
    EXPECT_THAT(Taken(), ElementsAre("Pair(Clone) create", "Pair(Clone) enable", "Late create"));
    EXPECT_FALSE(Scene::Find("Pair(Clone)/Hidden"));

    // With time stopped, the tick below must still deliver the start hooks.
    Time::SetScale(0);
    Scene::Find("Hidden", Search::IncludeInactive)->SetActive(true);
    runtime.Tick(0.1f);
    EXPECT_THAT(Taken(), ElementsAre("Hidden create", "Hidden enable", "Pair(Clone) start", "Hidden start"));

    const Handle<SceneObject> handle = &pair;
    // The handle serves as a map key beyond the life of its object, so its place in the order must
    // not change when it turns false.
    const std::map<Handle<SceneObject>, int> keyed{{handle, 7}};
    pair.Destroy();
    // Destroy only marks the object; it goes in the next tick, together with its children.
    EXPECT_TRUE(handle);
    runtime.Tick(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(keyed.at(handle), 7);
    // "Late" was never enabled, so it is destroyed without a disable line. Parents come before
    // children.
    EXPECT_THAT(Taken(), ElementsAre("Pair(Clone) disable", "Pair(Clone) destroy", "Late destroy", "Hidden disable",
                                     "Hidden destroy"));
}

TEST_F(SceneTest, StoppedTimeHoldsStepsCallsAndWaitsButNotFrames) {
    SceneObject& object = Scene::Create("A");
    const Walker& walker = object.Add<Walker>();
    auto& diarist = object.Add<Diarist>(journal);
    int beats = 0;
    // The first call comes after 0.5 seconds and the others every 0.5 seconds from there.
    diarist.CallEvery("beat", 0.5f, 0.5f, [&] { ++beats; });
    diarist.CallAfter("never", 0.1f, [] { FAIL(); });
    diarist.CancelCall("never");
    diarist.StartRoutine(diarist.Count());
    // StartRoutine runs the routine up to its first wait at once, even before the start hook.
    EXPECT_EQ(journal.back(), "A routine");

    Time::SetScale(0);
    runtime.Advance(2);
    // Two seconds make 100 frames of 0.02 seconds. The last line is "A start", so the routine is
    // still waiting.
    EXPECT_EQ(std::tuple(walker.Steps, walker.Frames, beats, journal.back()), std::tuple(0, 100, 0, "A start"));
    Time::SetScale(5);
    runtime.Advance(2);
    // At scale 5, two seconds become ten of game time: 500 steps of 0.02 seconds, or five a frame,
    // and 20 beats. Frames follow real time and only rise from 100 to 200.
    EXPECT_EQ(std::tuple(walker.Steps, walker.Frames, beats, journal.back()), std::tuple(500, 200, 20, "A rested"));
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    auto& diarist = Scene::Create("A").Add<Diarist>(journal);
    diarist.StartRoutine(diarist.Count());
    diarist.CallAfter("note", 1.5f, [&] { diarist.Note("call"); });
    diarist.Object().SetActive(false);
    // Drops the lines written up to the deactivation. Two seconds would be enough for "A rested"
    // as well, so its absence below shows that the routine has ended.
    Taken();
    runtime.Advance(2);
    EXPECT_THAT(Taken(), ElementsAre("A call"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnywhere) {
    // Overlaps each "A" made below, which is what brings about the "trigger" hook.
    Scene::Create("Zone").Add<Collider>(SphereShape{5});
    for (const char* place : {"create", "enable", "start", "routine", "rested", "message", "call", "trigger"}) {
        // The function given to Create runs before the object wakes; otherwise ActIn would be set
        // too late for "create".
        const Handle<SceneObject> object = &Scene::Create("A", [&](SceneObject& self) {
            self.Add<RigidBody>().IsKinematic = true;
            self.Add<Collider>(SphereShape{}).IsTrigger = true;
            auto& diarist = self.Add<Diarist>(journal);
            diarist.ActIn = place;
            diarist.Action = [](Diarist& actor) {
                // The calls after the first act on an object already marked for destruction, and
                // must do no harm.
                actor.Object().Destroy();
                actor.Destroy();
                actor.Object().SetActive(false);
            };
            diarist.Listen("message", [&] { diarist.Note("message"); });
            diarist.CallEvery("call", 0.5f, 0.1f, [&] { diarist.Note("call"); });
        });
        // For "create" and "enable" the object is already marked here, but it can still be reached
        // because no tick has passed.
        Diarist& diarist = *object->Get<Diarist>();
        diarist.StartRoutine(diarist.Count());
        object->Send("message");
        // Long enough for the slowest places: the call comes after 0.5 seconds and "rested" after
        // one.
        runtime.Advance(2);
        EXPECT_FALSE(object) << place;
    }
}

TEST_F(SceneTest, ALoadWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    Scene::Register("next", [&](SceneObject& scene) { scene.AddChild("New").Add<Diarist>(journal); });
    Scene::KeepAcrossScenes(Scene::Create("Music"));
    Scene::Create("Old").Add<Diarist>(journal);
    // Lets "Old" start now, so that its start line is dropped with the others and not taken for
    // part of the load.
    runtime.Tick(0.02f);
    Taken();
    Scene::Load("next");
    EXPECT_TRUE(Scene::Find("Old"));
    runtime.Tick(0.02f);
    EXPECT_THAT(Taken(), ElementsAre("Old disable", "Old destroy", "New create", "New enable", "New start"));
    EXPECT_TRUE(Scene::Find("Music"));
    // The scene object given to the builder does not stay as a parent: its children end up at the
    // top level.
    EXPECT_FALSE(Scene::Find("New")->Parent());
}

TEST_F(SceneTest, PreparationsRunApartOneAfterAnotherAndALoadWaitsForTheLastWanted) {
    // The preparations run on another thread than the test, so their lines are written under a
    // lock.
    std::mutex guard;
    Journal prepared;
    const auto note = [&](const std::string& line) {
        const std::scoped_lock lock(guard);
        prepared.push_back(line);
    };
    std::promise<void> begun, release;
    std::shared_future<void> released = release.get_future().share();
    const std::thread::id main = std::this_thread::get_id();
    Scene::RegisterPreparation("prepared first", [&] {
        note(std::this_thread::get_id() == main ? "first on the main thread" : "first");
        begun.set_value();
        // Holds the first preparation open, so that the requests made meanwhile have to queue
        // behind it.
        released.wait();
    });
    Scene::RegisterPreparation("prepared second", [&] { note("second"); });
    Scene::RegisterPreparation("prepared third", [&] {
        note("third");
        throw AssetError("a picture is missing");
    });
    Scene::Register("prepared third", [&](SceneObject& /*scene*/) { note("built"); });
    std::vector<std::string> warnings;
    Log::Observe([&](Log::Severity severity, std::string_view line) {
        if (severity == Log::Severity::Warning) warnings.emplace_back(line);
    });

    Scene::Prepare("prepared first");
    // Without this wait the first might not have begun, and could itself be replaced by the later
    // requests.
    begun.get_future().wait();
    Scene::Prepare("prepared second");
    Scene::Prepare("prepared third");
    // Has no preparation registered, and must not push the waiting third one out.
    Scene::Prepare("not prepared");
    // Has to come before the tick: the load waits for the third, which waits for the first, which
    // waits for this.
    release.set_value();
    Scene::Load("prepared third");
    runtime.Tick(0.02f);
    // The observer refers to the local warnings, so it is removed before they go out of scope.
    Log::Observe({});
    EXPECT_THAT(prepared, ElementsAre("first", "third", "built")) << "the second was replaced before it began";
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("a picture is missing"))) << "and the load went on";
}

TEST_F(SceneTest, DrawingBlendsStepsThroughReparentingAndShiftsButNotTeleports) {
    SceneObject& walker = Scene::Create("Walker");
    walker.Add<Walker>();
    runtime.Tick(2.5f * Time::Step);
    // Two whole steps bring the walker to 2, and the half step left over draws it midway between 1
    // and 2.
    EXPECT_NEAR(walker.DrawnPosition().x, 1.5, 1e-4);

    SceneObject& mount = Scene::Create("Mount");
    mount.SetPosition({5, 6, 7});
    mount.SetEulerAngles({10, 70, 20});
    mount.SetLocalScale(Vec3(2));
    walker.SetParent(&mount);
    walker.Shift({1000, 0, 0});
    // Taking a turned and scaled parent leaves the walker where it was in the world. Shift moves
    // the last two steps alike, so the drawn position stays half a unit behind.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(1002, 0, 0), 1e-3f));
    EXPECT_THAT(walker.DrawnPosition(), IsNear(Vec3(1001.5f, 0, 0), 1e-3f));
    EXPECT_THAT(walker.TransformPoint(AxisZ), IsNear(Vec3(1002, 0, 1), 1e-3f));

    // Setting a position is a jump: nothing is blended, and the new place is drawn at once.
    walker.SetPosition({1010, 0, 0});
    EXPECT_THAT(walker.DrawnPosition(), IsNear(Vec3(1010, 0, 0), 1e-3f));
}

/// A second base with state of its own, so that it lies apart from the behaviour within the object.
struct Heard {
    virtual ~Heard() = default;
    int Volume = 0;
};
struct Singer : Walker, Heard {};
struct Bell : Behaviour, Heard {};

TEST_F(SceneTest, BehavioursAreFoundByAnyOfTheirClassesOnEveryObject) {
    SceneObject& choir = Scene::Create("Choir");
    SceneObject& tower = choir.AddChild("Tower");
    tower.Add<Walker>();
    auto& bell = tower.Add<Bell>();
    auto& singer = tower.Add<Singer>();
    // Asked twice over, on two objects: the second answer is the remembered one.
    for (int round = 0; round < 2; ++round) {
        auto& other = choir.Add<Singer>();
        // The Heard part has an address of its own within a Singer, so the lookup must return a
        // converted pointer, not that of the behaviour.
        EXPECT_EQ(choir.Get<Heard>(), static_cast<Heard*>(&other));
        EXPECT_EQ(tower.Get<Heard>(), static_cast<Heard*>(&bell));
        EXPECT_THAT(tower.GetAll<Heard>(), ElementsAre(&bell, &singer));
        EXPECT_THAT(tower.GetAll<Walker>(), ElementsAre(tower.Get<Walker>(), &singer));
        EXPECT_EQ(tower.Get<Bell>(), &bell);
        EXPECT_EQ(choir.Get<Bell>(), nullptr);
        // The search begins at the object itself, so the tower's own Singer is found before the
        // choir's.
        EXPECT_EQ(tower.GetInParents<Singer>(), &singer);
        other.Destroy();
        // A tick without time is enough to remove the destroyed Singer, so the next round has to
        // find a new one.
        runtime.Tick(0);
    }
    static_cast<Heard&>(singer).Volume = 3;
    // Entry 1 is the singer, in the order of adding. A pointer left unconverted would read some
    // other part of it.
    EXPECT_EQ(tower.GetAll<Heard>()[1]->Volume, 3);
}

} // namespace
} // namespace torvane
