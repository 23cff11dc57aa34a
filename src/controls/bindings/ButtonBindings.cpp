/*
 * Lets named buttons click a control's on-screen button, unless the control is locked, and steer
 * the rudder.
 */
#include "controls/bindings/ButtonBindings.h"

#include "controls/InputManager.h"
#include "controls/SingleControlManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace torvane {

void ButtonBinding::Update(float /*dt*/) {
    if (Pressed(button) && !Object().Get<SingleControlManager>()->ControlsDisabled())
        Object().GetInChildren<Button>()->OnClick();
}

void GUI_Rudder::Update(float dt) {
    const float target = Input::Held(Buttons::RudderLeft) ? -1 : Input::Held(Buttons::RudderRight) ? 1 : targetValue;
    // Eases by the fraction `dt` of the gap, so a released rudder drifts back to `targetValue`.
    Hub().setRudder(Lerp(Hub().Rudder, target, dt));
}

} // namespace torvane
