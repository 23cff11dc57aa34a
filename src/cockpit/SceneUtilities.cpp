/*
 * Gathers small scene behaviours: one relays interface events to another object as named messages,
 * one switches a companion with its own object, one scales particle effects and one turns its
 * object by the real clock. They share no state. The relay's handlers all meet in Forward, which
 * decides whether anything is sent.
 */
#include "cockpit/SceneUtilities.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace torvane {

// The receiver must read the value as the type stored: bool, Vec2, float, std::string, a
// SceneObject pointer for a drop, or nothing for a click, double click or submit.
void EventForward::Forward(bool wanted, const std::string& message, const std::any& value) {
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

void EnableAlso::OnEnable() {
    if (RelatedGo) RelatedGo->SetActive(true);
}

void EnableAlso::OnDisable() {
    if (RelatedGo) RelatedGo->SetActive(false);
}

// A size of 2 to 4 at scale 0.5 becomes 1 to 2, and a later scale of 1 brings back 2 to 4.
void Scale::UpdateScale() {
    if (std::exchange(firstUpdate, false))
        for (const Handle<ParticleSystem>& system : particleSistems) {
            sizes.push_back(system ? system->Style.Size : Spread());
            startSpeeds.push_back(system ? system->Style.Speed : Spread());
        }
    for (size_t i = 0; i < particleSistems.size(); ++i) {
        ParticleSystem* system = particleSistems[i];
        if (!system) continue;
        system->Style.Size = {scale * sizes[i].Min, scale * sizes[i].Max};
        system->Style.Speed = startSpeeds[i];
    }
}

void SimpleRotation::OnFrame(float) {
    // The first frame has no earlier reading, so it turns by nothing.
    const float elapsed = lasttime > 0 ? Time::Real() - lasttime : 0;
    lasttime = Time::Real();
    Object().RotateLocal(angle * elapsed);
}

} // namespace torvane
