#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Control.h"

namespace torvane {

/// A control that is clicked.
class Button : public Control {
public:
    Event<> Clicked;
    /// Keys that click it wherever the focus is, unless a focus trap shuts it out.
    std::vector<Key> Shortcuts;

    void OnClick() override;
};

} // namespace torvane
