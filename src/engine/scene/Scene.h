#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <string>
#include <string_view>

namespace torvane {

/// The one loaded scene: its tree of objects, the scenes and templates that can be loaded by name, and the order of a
/// frame's hooks. Behaviours are called in the order in which they first ran.
class Scene {
public:
    /// The builder is given a nameless root; its children are the top of the scene.
    static void Register(std::string_view name, Builder build);
    /// Replaces the scene at the end of the frame. The last request decides; an unknown name is logged and ignored.
    static void Load(std::string_view name);
    static const std::string& Name();
    /// Work of a scene's load that its result outlives, such as decoding its ground into what a later load finds
    /// kept: it can be done ahead, on a thread of its own, while a player chooses. It must not touch the scene, the
    /// graphics or anything of the main thread's that no lock guards.
    static void RegisterPreparation(std::string_view name, std::function<void()> prepare);
    /// Starts the preparation of `name` behind any under way, if it has one; a later call replaces one not begun.
    static void Prepare(std::string_view name);
    /// Waits until no preparation is under way. A scene's load waits for it first.
    static void AwaitPreparation();

    static void RegisterTemplate(std::string_view path, Builder build);
    static bool HasTemplate(std::string_view path);
    /// Builds a template and runs its creation hooks at once, unless `parent` is inactive or still being built. The
    /// root is named after the path's last part plus "(Clone)", unless its builder renames it. `prepare` runs between
    /// the builder and the hooks. An unknown path throws `AssetError`.
    static SceneObject& Instantiate(std::string_view path, SceneObject* parent = nullptr, const Builder& prepare = {});
    static SceneObject& Instantiate(std::string_view path, Vec3 position, Quat rotation);
    /// A new object at the top of the scene.
    static SceneObject& Create(std::string_view name, const Builder& build = {});
    /// Moves an object out of the scene, so that it outlives scene loads.
    static void KeepAcrossScenes(SceneObject& object);

    /// The first object with the name, anywhere; or by a path whose first name may be anywhere.
    static SceneObject* Find(std::string_view path, Search search = Search::Active);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    template <class T>
    static T* FindOfType(Search search = Search::Active) {
        return Top().GetInChildren<T>(search);
    }
    template <class T>
    static std::vector<T*> FindAllOfType(Search search = Search::Active) {
        return Top().GetAllInChildren<T>(search);
    }

private:
    friend class Behaviour;
    friend class Runtime;
    friend class SceneObject;

    /// The parent of the scene's root and of the root of the objects that outlive it.
    static SceneObject& Top();
    static SceneObject& SceneRoot();

    static void AdvanceClocks(float realSeconds);
    /// Runs the steps that are due; `simulate` moves the bodies after each round of step hooks.
    static void RunSteps(void (*simulate)());
    static void RunFrame();
    /// Carries out the destruction and the scene load that were asked for.
    static void EndFrame(void (*betweenScenes)());
    static void NotifyRunning(const std::function<void(Behaviour&)>& hook);
    /// Destroys every object and rewinds the clocks, after the preparation under way.
    static void Reset();

    static void Enrol(Behaviour& behaviour);
    static void StartNewcomers();
    static void CallHook(const std::vector<Handle<Behaviour>>& roster, void (Behaviour::*hook)(float));
    static void Doom(SceneObject& object, float delay);
    static void Doom(Behaviour& behaviour);
    static void DestroyDoomed();
    static void DestroyNow(const std::vector<SceneObject*>& objects);
    static void RemoveNow(Behaviour& behaviour);
    static void Build(const std::string& name);
};

} // namespace torvane
