/*
 * Relays interface events to a target object as named messages. Each handler passes its own
 * switch, message name and any argument to one helper, which sends only if the switch is on and a
 * target exists.
 */
#include "cockpit/EventForward.h"

#include "engine/scene/SceneObject.h"

namespace torvane {

void EventForward::Forward(bool wanted, const std::string& message, const std::any& value) const {
    if (wanted && target) target->Send(message, value);
}

void EventForward::OnHover(bool over) {
    Forward(onHover, onHoverForward, over);
}

void EventForward::OnPress(bool pressed) {
    Forward(onPress, onPressForward, pressed);
}

void EventForward::OnClick() {
    Forward(onClick, onClickForward);
}

void EventForward::OnDrag(Vec2 delta) {
    Forward(onDrag, onDragForward, delta);
}

void EventForward::OnDoubleClick() {
    Forward(onDoubleClick, onDoubleClickForward);
}

void EventForward::OnSelect(bool selected) {
    Forward(onSelect, onSelectForward, selected);
}

void EventForward::OnDrop(SceneObject& dropped) {
    // The value is wrapped as a pointer, so a receiver must unpack it as SceneObject* and not as
    // an object.
    Forward(onDrop, onDropForward, &dropped);
}

void EventForward::OnInput(const std::string& text) {
    Forward(onInput, onInputForward, text);
}

void EventForward::OnSubmit() {
    Forward(onSubmit, onSubmitForward);
}

void EventForward::OnScroll(float delta) {
    Forward(onScroll, onScrollForward, delta);
}

} // namespace torvane
