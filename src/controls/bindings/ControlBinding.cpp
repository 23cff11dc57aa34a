/*
 * OnFrame() passes on to Update() only while the game runs, so a binding that must work during a
 * pause overrides OnFrame() itself; Pressed() also reports nothing while the focus is captured.
 */
#include "controls/bindings/ControlBinding.h"

#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "game/Master.h"

namespace torvane {

ControlBinding::ControlBinding() {
    Listen("Start", [this] { Synchronise(); });
}

void ControlBinding::OnFrame(float dt) {
    if (!Master::Paused()) Update(dt);
}

InputManager& ControlBinding::Hub() {
    return *InputManager::ActiveInputManager;
}

bool ControlBinding::Pressed(std::string_view button) {
    return Input::Pressed(button) && !Focus::IsCaptured();
}

} // namespace torvane
