/*
 * Applies the scale to sizes and positions, cutting the children's sizes to whole units.
 */
#include "controls/widgets/SingleControlManager_ClippedPanel.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace torvane {

void SingleControlManager_ClippedPanel::SetupPositionAndScale() {
    const float scale = getScaleRatio();
    const Vec2 window = panelClipSize * scale;
    Object().SetLocalPosition({getTargetPos(), 0});
    // Centred on the object: a 200 by 100 window at scale 0.5 starts at (-50, -25) and measures
    // 100 by 50.
    Object().Get<Panel>()->Clip = Rect{-window / 2.0f, window};
    for (const auto& [widget, box] : clippedChild) {
        widget->Size = glm::trunc(box.Size * scale);
        widget->Object().SetLocalPosition({box.Min * scale, 0});
    }
}

} // namespace torvane
