#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// One screen, known by the name of its object. `InitView` is where it refreshes all that it shows.
class MenuView : public Behaviour {
public:
    /// The content, which goes as soon as a switch begins. Optional.
    Handle<SceneObject> Main;
    /// Takes the focus. Without one, keys and gamepad are left to the flight.
    Handle<SceneObject> FirstControlFocus;

    virtual void InitView();
    virtual void PreCloseView();
    virtual void CloseView();
    /// The back key.
    virtual void Back();

    void OnEnable() override;

protected:
    /// Gives a control the focus, on a device with keys, and logs that the view takes keys once the control has it.
    void FocusOn(SceneObject* control);
};

} // namespace torvane
