#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "menus/home/MenuCameraDrift.h"

namespace torvane {

/// While its object is shown, asks the menu's drifting camera to show the chosen aircraft where the view's cards
/// leave it room: as `Narrow` on a screen narrower than `NarrowAspect`, and as `Wide` on one from there up to
/// `WideAspect`.
class MenuCameraFraming : public Behaviour {
public:
    MenuCameraDrift::Framing Narrow, Wide;
    float NarrowAspect = MenuCameraDrift::CardsAcrossAspect, WideAspect = 0; ///< Width over height.

    void OnEnable() override { Ask(this); }
    void OnDisable() override { Ask(nullptr); }

private:
    static void Ask(const MenuCameraFraming* framing);
};

} // namespace torvane
