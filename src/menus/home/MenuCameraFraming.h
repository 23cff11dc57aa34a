#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "menus/home/MenuCameraDrift.h"

namespace torvane {

/// While its object is shown, asks the menu's drifting camera to show the chosen aircraft at `NarrowAt` on a screen
/// narrower than `NarrowAspect`, where the view's cards leave it room.
class MenuCameraFraming : public Behaviour {
public:
    Vec2 NarrowAt; ///< In fractions of half the screen from its centre, +x right and +y up.
    float NarrowAspect = MenuCameraDrift::CardsAcrossAspect; ///< Width over height.

    void OnEnable() override { Ask(NarrowAt, NarrowAspect); }
    void OnDisable() override { Ask({}, MenuCameraDrift::CardsAcrossAspect); }

private:
    static void Ask(Vec2 at, float aspect);
};

} // namespace torvane
