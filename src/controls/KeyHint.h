#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace torvane {

/// What works a control, as it is printed on the keyboard and on the gamepad.
struct KeyNames {
    std::string Keyboard, Pad;

    /// Of a named button.
    static KeyNames Of(std::string_view button);
};

/// Writes a control's key on its object's label, or its gamepad button while the player uses the pad.
class KeyHint : public Behaviour {
public:
    explicit KeyHint(KeyNames names) : names(std::move(names)) {}

    void OnEnable() override { Refresh(); }
    void OnFrame(float /*dt*/) override { Refresh(); }

private:
    void Refresh();

    KeyNames names;
};

} // namespace torvane
