/*
 * Holds the tree of the one loaded scene and drives its behaviours through a frame. `Enrol` puts a
 * behaviour on the rosters of the hooks it overrides, and `CallHook` walks a roster after starting
 * the newcomers. Destruction and scene loads are only noted when asked for, and `EndFrame` carries
 * them out once the hooks are done. The tree, rosters and requests are in `stage`; builders and
 * preparations are kept apart and survive `Reset`.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

#include <future>
#include <map>
#include <mutex>
#include <optional>

namespace torvane {

namespace {

using Roster = std::vector<Handle<Behaviour>>;

struct DoomedObject {
    Handle<SceneObject> Object;
    // On the clock of `Time::Precise`: a delay of 2 asked for at 10 gives 12.
    double Due;
};

/// All that `Scene::Reset` forgets.
struct Stage {
    std::unique_ptr<SceneObject> Top;
    std::string Name;
    std::optional<std::string> Requested;
    Roster Newcomers, Stepping, Framing, LateFraming, DoomedBehaviours;
    std::vector<DoomedObject> DoomedObjects;
} stage;

std::map<std::string, Builder, std::less<>> scenes, templates;

/// Preparations ahead of a load, done one after another on a thread of their own.
struct Preparations {
    std::map<std::string, std::function<void()>, std::less<>> ByScene;
    std::mutex Guard;
    /// The scene whose preparation is to begin next; empty when none is.
    std::string Wanted;
    // Changed only under `Guard`, together with the look at `Wanted`, so a new name is either
    // picked up by the present worker or starts another.
    bool Busy = false;
    std::future<void> Worker;

    void Work() {
        for (;;) {
            std::function<void()> prepare;
            {
                const std::scoped_lock lock(Guard);
                if (Wanted.empty()) {
                    Busy = false;
                    return;
                }
                // `Prepare` lets only registered names through, so `at` finds one. The function is
                // copied, to run without the lock while `Prepare` may name another scene.
                prepare = ByScene.at(std::exchange(Wanted, {}));
            }
            // The load does the same work again, and reports what went wrong where the player sees it.
            try {
                prepare();
            } catch (const std::exception& error) {
                Log::Warning("A scene could not be prepared ahead: {}", error.what());
            }
        }
    }
} preparations;

/// The children of the top object.
enum RootIndex { LoadedRoot, KeptRoot };

} // namespace

void Scene::Register(std::string_view name, Builder build) {
    scenes[std::string(name)] = std::move(build);
}

void Scene::Load(std::string_view name) {
    if (scenes.contains(name)) stage.Requested = name;
    else Log::Error("There is no scene \"{}\"", name);
}

const std::string& Scene::Name() {
    return stage.Name;
}

void Scene::RegisterPreparation(std::string_view name, std::function<void()> prepare) {
    preparations.ByScene[std::string(name)] = std::move(prepare);
}

void Scene::Prepare(std::string_view name) {
    Preparations& ahead = preparations;
    const std::scoped_lock lock(ahead.Guard);
    if (!ahead.ByScene.contains(name)) return;
    ahead.Wanted = name;
    if (std::exchange(ahead.Busy, true)) return;
    // Replacing a future from `std::async` waits for its thread. The old worker cleared `Busy` and
    // let go of `Guard` before this point, so it has only to return.
    ahead.Worker = std::async(std::launch::async, [] { preparations.Work(); });
}

void Scene::AwaitPreparation() {
    if (preparations.Worker.valid()) preparations.Worker.wait();
}

void Scene::RegisterTemplate(std::string_view path, Builder build) {
    templates[std::string(path)] = std::move(build);
}
bool Scene::HasTemplate(std::string_view path) {
    return templates.contains(path);
}

SceneObject& Scene::Instantiate(std::string_view path, SceneObject* parent, const Builder& prepare) {
    const auto found = templates.find(path);
    if (found == templates.end()) throw AssetError(fmt::format("there is no template \"{}\"", path));
    // "props/Lamp" gives "Lamp(Clone)". Without a slash `rfind` gives `npos`, which plus 1 wraps
    // to 0, so the whole path is kept.
    const std::string name = fmt::format("{}(Clone)", path.substr(path.rfind('/') + 1));
    return (parent ? *parent : SceneRoot()).BuildChild(name, [&](SceneObject& root) {
        found->second(root);
        if (prepare) prepare(root);
    });
}

SceneObject& Scene::Instantiate(std::string_view path, Vec3 position, Quat rotation) {
    return Instantiate(path, nullptr, [&](SceneObject& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

SceneObject& Scene::Create(std::string_view name, const Builder& build) {
    return SceneRoot().BuildChild(name, build);
}

void Scene::KeepAcrossScenes(SceneObject& object) {
    object.SetParent(&Top().Child(KeptRoot));
}

SceneObject* Scene::Find(std::string_view path, Search search) {
    if (path.empty()) return nullptr;
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) return Top().FindDescendant(path, search);

    SceneObject* found = nullptr;
    // For "Hangar/Door/Lamp", each "Hangar" is tried until one has a "Door/Lamp" below it.
    Top().Visit(search, [&](SceneObject& object) {
        if (found || object.Name != path.substr(0, slash)) return;
        found = object.FindChild(path.substr(slash + 1));
        // `FindChild` is not told of `search`, so every object from the match up to `object` is
        // checked here. One that is not admitted rejects the match, and the visit goes on to the
        // next object of that name.
        for (const SceneObject* link = found; link && link != &object; link = link->parent)
            if (!link->Admits(search)) found = nullptr;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    Top().Visit(Search::Active, [&](SceneObject& object) {
        if (object.Tag == tag) found.push_back(&object);
    });
    return found;
}

SceneObject& Scene::Top() {
    // Made on first use, and again after `Reset` has emptied `stage`. The two roots are added in
    // the order of `RootIndex`, by which `Child` finds them.
    if (!stage.Top) {
        stage.Top.reset(new SceneObject({}, nullptr));
        for ([[maybe_unused]] const RootIndex root : {LoadedRoot, KeptRoot}) stage.Top->AddChild({});
    }
    return *stage.Top;
}

SceneObject& Scene::SceneRoot() {
    return Top().Child(LoadedRoot);
}

void Scene::Enrol(Behaviour& behaviour) {
    // One turned off and on again before its start is listed twice; `started` keeps `OnStart` to
    // one call.
    if (!behaviour.started) stage.Newcomers.emplace_back(&behaviour);
    // Disabling leaves the entries in place and `CallHook` passes over them, so a behaviour keeps
    // its place in the order.
    if (std::exchange(behaviour.enrolled, true)) return;
    if (behaviour.hooks.Step) stage.Stepping.emplace_back(&behaviour);
    if (behaviour.hooks.Frame) stage.Framing.emplace_back(&behaviour);
    if (behaviour.hooks.LateFrame) stage.LateFraming.emplace_back(&behaviour);
}

void Scene::StartNewcomers() {
    // `OnStart` may bring in more behaviours, which land in the emptied list and start in the next
    // round. One that is not running is dropped here, and `Enrol` lists it again when it next
    // runs.
    while (!stage.Newcomers.empty())
        for (Behaviour* behaviour : std::exchange(stage.Newcomers, {}))
            if (behaviour && behaviour->running && !std::exchange(behaviour->started, true)) behaviour->OnStart();
}

// A behaviour enrolled by a hook during the walk has not had its `OnStart`, so the test of
// `started` holds it back until the next call.
void Scene::CallHook(const std::vector<Handle<Behaviour>>& roster, void (Behaviour::*hook)(float)) {
    StartNewcomers();
    // By index, since a hook may enrol others.
    for (std::size_t i = 0; i < roster.size(); ++i) // NOLINT(modernize-loop-convert): the roster grows meanwhile
        if (Behaviour* behaviour = roster[i]; behaviour && behaviour->running && behaviour->started)
            (behaviour->*hook)(Time::Delta());
}

void Scene::NotifyRunning(const std::function<void(Behaviour&)>& hook) {
    for (Behaviour* behaviour : FindAllOfType<Behaviour>())
        if (behaviour->running) hook(*behaviour);
}

void Scene::AdvanceClocks(float realSeconds) {
    ++Time::frameCount;
    Time::realDelta = realSeconds;
    Time::realTime += realSeconds;
    // The cap is on game time only: after a very long frame the game falls behind the real clock
    // instead of owing a long run of steps.
    const double gameSeconds = double{std::min(realSeconds, Time::LongestFrame)} * Time::scale;
    Time::frameDelta = static_cast<float>(gameSeconds);
    Time::frameTime += gameSeconds;
}

void Scene::RunSteps(void (*simulate)()) {
    StartNewcomers();
    // Runs each whole step that fits and leaves the rest for a later frame: were a step 0.02, then
    // 0.05 owed would give two steps and leave 0.01. The margin admits a step that rounding puts
    // just short of due.
    while (Time::stepTime + Time::Step <= Time::frameTime + 1e-7) {
        // Without the rewind the dropped steps would still be owed, and would run once time goes
        // on.
        if (Time::scale == 0) {
            // Time was stopped part-way through this frame: the rest of it never happens.
            Time::frameTime = Time::stepTime;
            return;
        }
        ++Time::stepCount;
        Time::stepTime += Time::Step;
        Time::stepping = true;
        CallHook(stage.Stepping, &Behaviour::OnStep);
        simulate();
        Scheduler::Instance().RunAfterStep();
        Time::stepping = false;
    }
}

void Scene::RunFrame() {
    CallHook(stage.Framing, &Behaviour::OnFrame);
    Scheduler::Instance().RunInFrame();
    CallHook(stage.LateFraming, &Behaviour::OnLateFrame);
    // Starts what the scheduler's work and the late hooks brought in before the frame ends.
    StartNewcomers();
}

void Scene::EndFrame(void (*betweenScenes)()) {
    DestroyDoomed();
    // The request is taken out first, so a `Load` made while the new scene is being built stands
    // for the next `EndFrame`.
    if (const std::optional<std::string> name = std::exchange(stage.Requested, {})) {
        // Only the loaded root is emptied; objects under the kept root stay.
        DestroyNow(SceneRoot().Children());
        betweenScenes();
        Build(*name);
    }
    Scheduler::Instance().Sweep();
}

void Scene::Build(const std::string& name) {
    AwaitPreparation();
    stage.Name = name;
    Time::sceneLoadTime = Time::frameTime;
    SceneObject& root = SceneRoot();
    // Objects built under a root that is still `building` do not run their creation hooks yet. The
    // builder can thus finish the whole tree before the second `RefreshActivity` wakes it.
    root.building = true;
    root.RefreshActivity();
    scenes.at(name)(root);
    root.building = false;
    root.RefreshActivity();
    // So that no picture shows the scene before it has set itself up.
    StartNewcomers();
}

void Scene::Doom(SceneObject& object, float delay) {
    stage.DoomedObjects.push_back({&object, Time::Precise() + delay});
}
void Scene::Doom(Behaviour& behaviour) {
    stage.DoomedBehaviours.emplace_back(&behaviour);
}

void Scene::DestroyDoomed() {
    for (Behaviour* behaviour : std::exchange(stage.DoomedBehaviours, {}))
        if (behaviour) RemoveNow(*behaviour);

    std::vector<SceneObject*> due;
    std::erase_if(stage.DoomedObjects, [&](const DoomedObject& doomed) {
        // The margin counts a due time that rounding puts just ahead of the clock.
        const bool isDue = doomed.Due <= Time::Precise() + 1e-6;
        if (doomed.Object && isDue) due.push_back(doomed.Object);
        return !doomed.Object || isDue;
    });
    if (due.empty()) return;
    DestroyNow(due);
    // The hooks just run may have doomed more objects without delay. They go in the same frame,
    // round after round, until none is due.
    DestroyDoomed();
}

void Scene::RemoveNow(Behaviour& behaviour) {
    // The hooks need the behaviour still attached. The erasure below frees it, so the reference
    // must not be used after that.
    behaviour.Retire();
    Scheduler::Instance().Sweep();
    std::erase_if(behaviour.Object().behaviours, [&](const auto& owned) { return owned.get() == &behaviour; });
}

void Scene::DestroyNow(const std::vector<SceneObject*>& objects) {
    // Every hook runs while all of them still exist.
    for (SceneObject* object : objects)
        for (Behaviour* behaviour : object->GetAllInChildren<Behaviour>(Search::IncludeInactive)) behaviour->Retire();
    // The lists above were taken before their hooks ran, so a second pass finds what those added.
    // `Retire` returns at once for the others.
    for (SceneObject* object : objects)
        for (Behaviour* addedByAHook : object->GetAllInChildren<Behaviour>(Search::IncludeInactive))
            addedByAHook->Retire();
    Scheduler::Instance().Sweep();

    // One may lie within another.
    for (SceneObject* object : std::vector<Handle<SceneObject>>(objects.begin(), objects.end()))
        if (object) object->Detach();
    // Drops the handles that the detaching made null. This shifts the entries that `CallHook`
    // counts through, so `DestroyNow` must not be called from a hook.
    for (Roster* roster : {&stage.Stepping, &stage.Framing, &stage.LateFraming}) std::erase(*roster, nullptr);
}

void Scene::Reset() {
    // What is left to prepare is not wanted any more, and what is under way must not outlive what it reads.
    {
        const std::scoped_lock lock(preparations.Guard);
        preparations.Wanted.clear();
    }
    AwaitPreparation();
    Time::stepping = false;
    // Both roots go, and with them the objects kept across scenes.
    DestroyNow(Top().Children());
    // After the hooks, which may still search the tree or doom objects; such requests are dropped
    // here too.
    stage = {};
    Scheduler::Instance().Sweep();
    // The step clock must go back with the frame clock: left at 90, it would let no step run until
    // the new frame time came near 90.
    Time::frameTime = Time::stepTime = Time::realTime = Time::sceneLoadTime = 0;
    Time::frameDelta = Time::realDelta = 0;
    Time::scale = 1;
}

} // namespace torvane
