#pragma once

#include "engine/scene/Scene.h"

namespace torvane {

/// Returns to the menu as soon as it starts.
class back : public Behaviour {
public:
    void OnStart() override { Scene::Load("menu"); }
};

} // namespace torvane
