#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace torvane {

/// Inherited, beside `Behaviour`, by whatever answers to its object's `TouchArea`. Only enabled behaviours are told.
class PointerListener {
public:
    /// A release reaches the object that was pressed, wherever the finger is and even if it was hidden since.
    virtual void OnPress(bool /*pressed*/) {}
    /// `delta` is in canvas units. A drag begins once the finger has moved a few units.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// After the release of a press that never became a drag.
    virtual void OnClick() {}
    virtual void OnHover(bool /*over*/) {}

protected:
    ~PointerListener() = default;
};

/// A rectangle that catches fingers and the mouse while it is running, and keeps them from whatever lies under it.
/// Areas cover one another as widgets do.
class TouchArea : public Component {
public:
    TouchArea() = default;
    explicit TouchArea(Vec2 size, Vec2 pivot = Pivots::Center) : Area(Rect{-pivot * size, size}) {}

    /// With none, the rectangle of the widget on the same object.
    std::optional<Rect> Area;
    /// Reaches this much further on every side.
    float Margin = 0;
    /// Added to that widget's depth.
    int Depth = 0;

    /// Those that are running.
    static const std::vector<Handle<TouchArea>>& All();

    Rect LocalRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace torvane
