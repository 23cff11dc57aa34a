/*
 * Hands out a fixed set of child objects by switching them active and inactive, so the active flag
 * alone records which ones are taken.
 */
#include "map/SceneObjectPool.h"

#include <algorithm>

namespace torvane {

void SceneObjectPool::OnCreate() {
    list.clear();
    for (SceneObject* child : Object().Children()) list.emplace_back(child);
}

SceneObject* SceneObjectPool::PoolInstantiate(Vec3 position, Quat rotation) {
    // A member whose object is gone stays listed and is passed over.
    for (const auto& member : list)
        if (member && !member->ActiveSelf()) {
            member->SetActive(true);
            member->SetPosition(position);
            member->SetRotation(rotation);
            return member.Get();
        }
    return nullptr;
}

bool SceneObjectPool::PoolDestroy(SceneObject& object) {
    const bool isMember = std::ranges::any_of(list, [&](const auto& member) { return member.Get() == &object; });
    if (isMember) object.SetActive(false);
    return isMember;
}

} // namespace torvane
