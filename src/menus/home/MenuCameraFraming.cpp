#include "menus/home/MenuCameraFraming.h"

#include "engine/scene/Scene.h"
#include "menus/home/MenuCameraDrift.h"

namespace torvane {

void MenuCameraFraming::Ask(Vec2 at, float aspect) {
    if (auto* drift = Scene::FindOfType<MenuCameraDrift>(Search::IncludeInactive)) {
        drift->NarrowFraming = at;
        drift->NarrowAspect = aspect;
    }
}

} // namespace torvane
