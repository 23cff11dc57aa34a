/*
 * Copies a view's framing to the scene's drifting camera, found even while inactive; without one
 * nothing happens.
 */
#include "menus/home/MenuCameraFraming.h"

#include "engine/scene/Scene.h"
#include "menus/home/MenuCameraDrift.h"

namespace torvane {

void MenuCameraFraming::Ask(const MenuCameraFraming* framing) {
    auto* drift = Scene::FindOfType<MenuCameraDrift>(Search::IncludeInactive);
    if (!drift) return;
    static const MenuCameraFraming none;
    // Null puts back the defaults, such as a `WideAspect` of 0, which no screen is narrower than.
    const MenuCameraFraming& asked = framing ? *framing : none;
    drift->NarrowFraming = asked.Narrow;
    drift->WideFraming = asked.Wide;
    drift->NarrowAspect = asked.NarrowAspect;
    drift->WideAspect = asked.WideAspect;
}

} // namespace torvane
