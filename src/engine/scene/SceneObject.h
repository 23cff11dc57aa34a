#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourCast.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// Fills an object with children and behaviours. No hook of theirs runs until it has returned.
using Builder = std::function<void(SceneObject&)>;

/// Whether a search passes over inactive descendants and everything below them.
enum class Search { Active, IncludeInactive };

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr LayerMask AllLayers = ~LayerMask{0};
template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

/// A named node of the scene's tree, with a pose, a tag, a layer and behaviours. Its parent owns it. A pointer or a
/// reference to one is good until the end of the frame; whatever is kept longer is a `Handle`.
///
/// Searches go depth first, in the order in which children were added.
class SceneObject final : public Tracked, public Transform {
public:
    std::string Name;
    std::string Tag;
    /// A new child starts on its parent's layer.
    int Layer = 0;

    ~SceneObject() override;

    SceneObject& AddChild(std::string_view name, Vec3 localPosition = {});
    /// Builds a whole subtree, and only then wakes it: the way to assemble something while the game runs.
    SceneObject& BuildChild(std::string_view name, const Builder& build);
    /// Null for an object at the top of the scene.
    SceneObject* Parent() const;
    SceneObject& Root();
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// Keeps the world pose. Null moves the object to the top of the scene.
    void SetParent(SceneObject* newParent);
    /// Keeps the local pose instead.
    void AttachTo(SceneObject& newParent);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, under active parents, and no longer being built.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// Removes the object and all below it at the end of the frame, or of the frame `delay` of game time from now.
    void Destroy(float delay = 0);
    void DestroyChildren();

    /// A direct child, or a descendant by a path such as "Body/Wing"; inactive ones too.
    SceneObject* FindChild(std::string_view path) const;
    /// This object or the first descendant with the name.
    SceneObject* FindDescendant(std::string_view name, Search search = Search::Active);
    /// Calls `visit` for this object and its descendants, which it must not reparent.
    void Visit(Search search, const std::function<void(SceneObject&)>& visit);

    /// In a builder the behaviour sleeps until the builder returns, so set its fields on the result. On an object
    /// that is already active its creation hook runs at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Attaches a behaviour whose fields are already set.
    template <class T>
    T& Adopt(std::unique_ptr<T> behaviour) {
        T& adopted = *behaviour;
        Attach(std::move(behaviour), HooksOf<T>());
        return adopted;
    }

    /// The first behaviour that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& behaviour : behaviours)
            if (T* found = BehaviourCast<T>(behaviour.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& behaviour : behaviours)
            if (T* found = BehaviourCast<T>(behaviour.get())) all.push_back(found);
        return all;
    }
    /// These three look at the object itself first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children)
            if (T* found = child->Admits(search) ? child->GetInChildren<T>(search) : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) {
        std::vector<T*> all;
        Visit(search, [&](SceneObject& object) {
            for (T* found : object.GetAll<T>()) all.push_back(found);
        });
        return all;
    }

    /// Delivers a named message to whichever behaviours of this object listen for it; none while it is inactive.
    void Send(std::string_view message, const std::any& value = {});
    /// The same for this object and its active descendants.
    void Broadcast(std::string_view message, const std::any& value = {});
    bool HearsTriggers() const { return hearsTriggers; }

private:
    friend class Scene;
    friend class Behaviour;

    SceneObject(std::string_view name, SceneObject* parent);

    // A hook that `T` does not override still has the type of a member of `Behaviour`.
    template <class T>
    static constexpr Behaviour::Hooks HooksOf() {
        using Tick = void (Behaviour::*)(float);
        using Trigger = void (Behaviour::*)(Collider&);
        return {.Step = !requires {requires std::same_as<decltype(&T::OnStep), Tick>;
    }
    , .Frame = !requires { requires std::same_as<decltype(&T::OnFrame), Tick>; }
    , .LateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Tick>; }
    , .Triggers = !requires {
        requires std::same_as<decltype(&T::OnTriggerEnter), Trigger>;
        requires std::same_as<decltype(&T::OnTriggerStay), Trigger>;
        requires std::same_as<decltype(&T::OnTriggerExit), Trigger>;
    }
    ,
};
} // namespace torvane

bool Admits(Search search) const {
    return activeSelf || search == Search::IncludeInactive;
}
void Attach(std::unique_ptr<Behaviour> behaviour, Behaviour::Hooks hooks);
void MoveUnder(SceneObject& newParent, bool keepWorldPose);
std::unique_ptr<SceneObject> Detach();
void RefreshActivity();
void SpreadActivity(std::vector<Behaviour*>& affected);
void InvalidateChildren() override;

SceneObject* parent;
std::vector<std::unique_ptr<SceneObject>> children;
std::vector<std::unique_ptr<Behaviour>> behaviours;
bool activeSelf = true, active = false, building = false, hearsTriggers = false;
}
;

} // namespace torvane
