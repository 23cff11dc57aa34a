#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

/// While its object is shown, asks the menu's drifting camera to show the chosen aircraft at `NarrowAt` on a narrow
/// screen, where the view's cards leave it room.
class MenuCameraFraming : public Behaviour {
public:
    Vec2 NarrowAt; ///< In fractions of half the screen from its centre, +x right and +y up.

    void OnEnable() override { Ask(NarrowAt); }
    void OnDisable() override { Ask({}); }

private:
    static void Ask(Vec2 at);
};

} // namespace torvane
