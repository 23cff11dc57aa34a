#pragma once

#include "controls/SingleControlManager.h"
#include "engine/core/Geometry.h"

#include <vector>

namespace torvane {

/// A window on the panel of its object. It is never scaled itself: its clip and its listed children are sized instead.
class SingleControlManager_ClippedPanel : public SingleControlManager {
public:
    struct ManagedClippedChild {
        Handle<Widget> widget;
        Rect sizeAndPosition;
    };

    /// Both at scale 1.
    std::vector<ManagedClippedChild> clippedChild;
    Vec2 panelClipSize;

    void SetupPositionAndScale() override;
};

} // namespace torvane
