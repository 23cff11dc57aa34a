/*
 * Keeps the list of running touch areas, which each joins when enabled and leaves when disabled.
 */
#include "engine/ui/TouchArea.h"

namespace torvane {
namespace {
std::vector<Handle<TouchArea>> runningAreas;
}

const std::vector<Handle<TouchArea>>& TouchArea::All() {
    return runningAreas;
}

Rect TouchArea::LocalRect() const {
    const Widget* widget = Object().Get<Widget>();
    const Rect rect = Area.value_or(widget ? widget->LocalRect() : Rect());
    // A margin of 5 turns 40 by 20 into 50 by 30 about the same centre.
    return {rect.Min - Margin, rect.Size + 2 * Margin};
}

void TouchArea::OnEnable() {
    runningAreas.emplace_back(this);
}

void TouchArea::OnDisable() {
    std::erase(runningAreas, this);
}

} // namespace torvane
