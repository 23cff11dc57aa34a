#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/scene/UpdateEveryBase.h"

namespace torvane {

/// An instrument that refreshes on a timer of game time, and can be asked to do so at once.
class GUI_UpdateEvery : public UpdateEveryBase {
public:
    void UpdateNow() { UpdateEvery(); }
};

/// One that writes the label on its own object.
class GUI_UpdateEvery_Label : public GUI_UpdateEvery {
public:
    void OnCreate() override { label = Object().Get<Label>(); }

protected:
    Handle<Label> label;
};

} // namespace torvane
