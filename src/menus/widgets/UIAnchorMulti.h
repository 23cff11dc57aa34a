#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class Widget;

/// Pins its object to a side or corner of a container's widget, or of the screen, with one set of offsets for
/// tablets and another for phones. Pixel offsets grow with the container; absolute ones do not.
class UIAnchorMulti : public Behaviour {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    /// The object whose widget gives the rectangle; none is the screen.
    Handle<SceneObject> container;
    Side side = Side::Center;
    /// Positions once and then rests, until the screen's size changes.
    bool runOnlyOnce = true;
    Vec2 relativeOffset, pixelOffset, pixelOffsetAbsolute;
    Vec2 wideRelativeOffset, widePixelOffset, widePixelOffsetAbsolute;
    /// Stands for `container` when that is not set.
    Handle<Widget> widgetContainer;

    void ScreenSizeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame(float dt) override;

    /// Where the side's point lies on a rectangle, with the offsets of the device.
    Vec2 Place(const Rect& reference) const;

private:
    /// False when it could not.
    bool Position();

    bool mStarted = false;
};

} // namespace torvane
