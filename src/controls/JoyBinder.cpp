/*
 * Polls each mapped axis once a frame and, from its first change on, writes its position to a
 * slider or straight to the rudder.
 */
#include "controls/JoyBinder.h"

#include "controls/InputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"

namespace torvane {

namespace {

void Apply(const JoyMapping& mapping, float value) {
    using enum JoyMapping::JoyMappingType;
    // A centred keyboard axis must not write, or it would pull the slider back to the middle each
    // frame.
    if (mapping.IsKeyboard && (value == 0 || mapping.MapType == Brake || mapping.MapType == Flap)) return;
    if (mapping.MapType == Rudder) return InputManager::ActiveInputManager->setRudder(value);

    Slider* slider = mapping.target ? mapping.target->Get<Slider>() : nullptr;
    if (!slider || mapping.MapType == MultiThrootle) return;
    // Maps -1..1 to 0..1: an axis at 0.5 sets a throttle slider to 0.75 and a brake slider, which
    // runs the other way, to 0.25.
    const float travel = (value + 1) / 2;
    slider->SetValue(mapping.MapType == Brake ? 1 - travel : travel);
}

} // namespace

void JoyBinder::OnFrame(float /*dt*/) {
    for (JoyMapping& mapping : JoyMappings) {
        const float value = Input::Axis(mapping.AxisName);
        mapping.started |= value != mapping.lastValue;
        mapping.lastValue = value;
        if (mapping.started) Apply(mapping, value);
    }
}

} // namespace torvane
