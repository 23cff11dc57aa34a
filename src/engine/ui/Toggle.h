#pragma once

#include "engine/ui/Control.h"

namespace torvane {

/// A control that is on or off.
class Toggle : public Control {
public:
    /// Active exactly while it is on, and while it is off.
    Handle<SceneObject> OnMark, OffMark;
    /// Other than 0: of the toggles with this number under one parent, switching one on switches the rest off, and a
    /// click never switches one off.
    int Group = 0;

    /// Raised by a change, whether the player or the code made it.
    Event<bool> Changed;

    bool Value() const { return value; }
    void SetValue(bool on);
    /// Without raising `Changed`.
    void ShowValue(bool on);

    void OnCreate() override;
    void OnClick() override;

private:
    bool value = false;
};

} // namespace torvane
