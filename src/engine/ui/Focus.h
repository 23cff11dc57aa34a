#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// The control that keys and gamepad work: the arrows, Tab, the cross and the left stick move to a neighbour; Return,
/// Space and the south button press it. While nothing has the focus, none of them does anything here. A control loses
/// the focus when it is hidden.
namespace Focus {

SceneObject* Selected();
/// Null, or an object with no control, clears the focus.
void Select(SceneObject* object);
/// The focus is marked once a key has been used, until the pointer is.
bool IsShown();
void SetShown(bool value);
/// While something takes the keyboard for itself, such as a text input, keys are not commands.
bool IsCaptured();
/// Holds for this frame and the next; call it each frame.
void Capture();
/// Whether a focus trap is running.
bool IsTrapped();
/// Escape, or the gamepad's east button while a control has the focus; never while the keyboard is captured.
bool BackPressed();

/// The runtime calls this at the start of each frame.
void Update();

} // namespace Focus

/// While it runs, the focus stays among the controls below its object; afterwards it returns to where it was.
class FocusTrap : public Behaviour {
public:
    Handle<SceneObject> First;

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> before;
};

} // namespace torvane
