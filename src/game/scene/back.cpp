/*
 * Requests the scene "menu" on start and keeps no state.
 */
#include "game/scene/back.h"

#include "engine/scene/Scene.h"

namespace torvane {

void back::OnStart() {
    Scene::Load("menu");
}

} // namespace torvane
