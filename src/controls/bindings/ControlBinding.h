#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class InputManager;

/// Joins the widget on its object to the input hub, and works it by its keys. It reads the hub on its first frame, and
/// again at the message "Start" from whoever has changed a value behind its back.
class ControlBinding : public Behaviour {
public:
    ControlBinding();

    void OnStart() override { Synchronise(); }
    void OnFrame(float dt) override;

protected:
    virtual void Synchronise() {}
    /// Each frame while the game is not paused.
    virtual void Update(float /*dt*/) {}

    static InputManager& Hub();
    /// False for the press that has just closed a menu.
    static bool Pressed(std::string_view button);
};

} // namespace torvane
