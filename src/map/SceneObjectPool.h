#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace torvane {

/// Pre-made, inactive objects of one pin template, the children of the pool's object, which is named after the
/// template. Showing a pin takes a member; hiding it gives the member back.
class SceneObjectPool : public Behaviour {
public:
    std::vector<Handle<SceneObject>> list;

    void OnCreate() override;
    /// The first member still there and inactive, activated and placed; null when none is left.
    SceneObject* PoolInstantiate(Vec3 position, Quat rotation);
    /// Deactivates a member and gives true; leaves any other object alone.
    bool PoolDestroy(SceneObject& object);
};

} // namespace torvane
