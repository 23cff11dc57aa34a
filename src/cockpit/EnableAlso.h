#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Shows and hides a companion with its own object.
class EnableAlso : public Behaviour {
public:
    Handle<SceneObject> RelatedGo;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane
