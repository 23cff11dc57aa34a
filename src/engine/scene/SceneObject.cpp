/*
 * Grows, moves, searches and wakes a tree of objects in which each parent owns its children. Moves
 * go through `MoveUnder`, which hands over ownership, fits the pose to the new parent and then
 * settles activity. Whether an object is awake is cached in `active`; `RefreshActivity` brings the
 * cache up to date for a whole subtree and then lets the behaviours react. `AddChild` is the plain
 * way to grow the tree, while `BuildChild` holds the new subtree asleep until it is complete.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace torvane {

SceneObject::SceneObject(std::string_view name, SceneObject* parent) : Name(name), parent(parent) {
    Layer = parent ? parent->Layer : 0;
    active = !parent || parent->active;
    // A null `parent` is allowed here because `Reframe` reads the new frame only when it keeps the
    // world pose.
    Reframe(parent, false);
}

// The body runs before the members go, so `Expire` comes ahead of the destruction of behaviours
// and children.
SceneObject::~SceneObject() {
    Expire();
}

SceneObject& SceneObject::AddChild(std::string_view name, Vec3 localPosition) {
    SceneObject& child = *children.emplace_back(new SceneObject(name, this));
    child.SetLocalPosition(localPosition);
    // During a physics step the line above counts as a move, and the child would be drawn sliding
    // out from its parent's origin.
    child.ResetInterpolation();
    return child;
}

SceneObject& SceneObject::BuildChild(std::string_view name, const Builder& build) {
    SceneObject& child = AddChild(name);
    child.building = true;
    // Objects added below copy this in their constructor, so the whole subtree sleeps. A
    // `BuildChild` nested in the builder stays asleep too, until the outermost one returns.
    child.active = false;
    if (build) build(child);
    child.building = false;
    // Poses set by the builder during a step would otherwise be blended from their defaults.
    if (Time::InStep()) child.Visit(Search::IncludeInactive, &SceneObject::ResetInterpolation);
    child.RefreshActivity();
    return child;
}

SceneObject* SceneObject::Parent() const {
    // The two topmost levels of the tree belong to the scene.
    return parent && parent->parent && parent->parent->parent ? parent : nullptr;
}

// Climbs until `Parent` gives null, so it stops below the scene's own two levels.
SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

void SceneObject::SetParent(SceneObject* newParent) {
    MoveUnder(newParent ? *newParent : Scene::SceneRoot(), true);
}
void SceneObject::AttachTo(SceneObject& newParent) {
    MoveUnder(newParent, false);
}

void SceneObject::MoveUnder(SceneObject& newParent, bool keepWorldPose) {
    if (&newParent == parent) return;
    // Checked before anything changes, so a throw leaves the tree as it was. A cycle would leave
    // the objects owning each other.
    if (newParent.IsWithin(*this)) throw std::logic_error("the object " + Name + " cannot be its own descendant");
    // `Detach` looks the object up through the old `parent`, which must therefore be reassigned
    // afterwards. The object goes to the end of the new list.
    newParent.children.push_back(Detach());
    parent = &newParent;
    // The pose is settled before activity, since hooks may run in the next call and read it.
    Reframe(parent, keepWorldPose);
    RefreshActivity();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out first; erasing a full slot would destroy this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetLayerRecursively(int layer) {
    Visit(Search::IncludeInactive, [layer](SceneObject& object) { object.Layer = layer; });
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree changes before any hook runs, so that each hook finds its neighbours.
    std::vector<Behaviour*> affected;
    SpreadActivity(affected);
    // Stable, so both groups keep tree order: an object's behaviours as attached, then those of
    // its children.
    std::ranges::stable_partition(affected, &Behaviour::WakesEarly);
    for (Behaviour* behaviour : affected) behaviour->Refresh();
}

// Works from the top down, because each child reads the `active` its parent has just been given.
void SceneObject::SpreadActivity(std::vector<Behaviour*>& affected) {
    const bool nowActive = activeSelf && !building && parent->active;
    // An unchanged object ends the descent: its children depend only on it and on their own flags,
    // so they are up to date.
    if (std::exchange(active, nowActive) == nowActive) return;
    for (const auto& behaviour : behaviours) {
        if (!active) behaviour->StopAllRoutines();
        affected.push_back(behaviour.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::Destroy(float delay) {
    Scene::Doom(*this, delay);
}

void SceneObject::DestroyChildren() {
    // Doomed objects stay in the tree until the end of the frame, so the list does not change
    // under the loop.
    for (const auto& child : children) child->Destroy();
}

// Names may repeat. For "Body/Wing", if the first "Body" has no "Wing", the next "Body" is tried.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->Name != path.substr(0, slash)) continue;
        if (SceneObject* found =
                slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// The starting object is not tested for activity. `Admits` looks at a child's own flag, not at its
// parents, so an active search also works within a sleeping subtree.
SceneObject* SceneObject::FindDescendant(std::string_view name, Search search) {
    if (Name == name) return this;
    for (const auto& child : children)
        if (SceneObject* found = child->Admits(search) ? child->FindDescendant(name, search) : nullptr) return found;
    return nullptr;
}

void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // By index, since `visit` may add children.
    for (std::size_t i = 0; i < children.size(); ++i) // NOLINT(modernize-loop-convert)
        if (children[i]->Admits(search)) children[i]->Visit(search, visit);
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, Behaviour::Hooks hooks) {
    behaviour->object = this;
    behaviour->hooks = hooks;
    hearsTriggers |= hooks.Triggers;
    // The owner is set and the behaviour stored before `Refresh`, as its creation hook may run at
    // once and look for either.
    behaviours.emplace_back(std::move(behaviour))->Refresh();
}

void SceneObject::Send(std::string_view message, const std::any& value) {
    if (!active) return;
    // Gathered first, since a receiver may add behaviours or receivers.
    std::vector<Behaviour::Receiver> addressed;
    for (const auto& behaviour : behaviours)
        for (const Behaviour::Receiver& receiver : behaviour->receivers)
            if (receiver.Message == message) addressed.push_back(receiver);
    for (const Behaviour::Receiver& receiver : addressed) receiver.Call(value);
}

void SceneObject::Broadcast(std::string_view message, const std::any& value) {
    Send(message, value);
    // Walks a copy, since receivers may alter the list, and tests each child only when its turn
    // comes, so one put to sleep by an earlier receiver is skipped.
    for (SceneObject* child : Children())
        if (child->active) child->Broadcast(message, value);
}

void SceneObject::InvalidateChildren() {
    for (const auto& child : children) child->Invalidate();
}

} // namespace torvane
