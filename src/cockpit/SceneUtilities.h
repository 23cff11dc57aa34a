#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/TouchArea.h"

#include <string>
#include <vector>

namespace torvane {

/// Passes the pointer's events on its object to another object, as messages of the names that the scene gives. The
/// events that the interface never delivers here (a double click, a selection, a drop, typing, submitting, scrolling)
/// are passed on when whoever has them calls the matching operation.
class EventForward : public Behaviour, public PointerListener {
public:
    Handle<SceneObject> target;
    bool onHover = false, onPress = false, onClick = false, onDoubleClick = false, onSelect = false;
    bool onDrag = false, onDrop = false, onInput = false, onSubmit = false, onScroll = false;
    std::string onHoverForward = "OnHover", onPressForward = "OnPress", onClickForward = "OnClick",
                onDoubleClickForward = "OnDoubleClick", onSelectForward = "OnSelect", onDragForward = "OnDrag",
                onDropForward = "OnDrop", onInputForward = "OnInput", onSubmitForward = "OnSubmit",
                onScrollForward = "OnScroll";

    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(Vec2 delta) override;
    void OnDoubleClick();
    void OnSelect(bool selected);
    void OnDrop(SceneObject& dropped);
    void OnInput(const std::string& text);
    void OnSubmit();
    void OnScroll(float delta);

private:
    void Forward(bool wanted, const std::string& message, const std::any& value = {});
};

/// Shows and hides a companion with its own object.
class EnableAlso : public Behaviour {
public:
    Handle<SceneObject> RelatedGo;

    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes particle effects up or down from what they were made with.
class Scale : public Behaviour {
public:
    std::vector<Handle<ParticleSystem>> particleSistems;
    float scale = 1;

    void UpdateScale();

private:
    std::vector<Spread> sizes, startSpeeds;
    bool firstUpdate = true;
};

/// Turns steadily in real time, so that a waiting sign keeps turning through a pause.
class SimpleRotation : public Behaviour {
public:
    Vec3 angle{0, 0, -1}; ///< Degrees a second about the object's own axes.

    void OnFrame(float dt) override;

private:
    float lasttime = 0;
};

} // namespace torvane
