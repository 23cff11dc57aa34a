#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/TouchArea.h"

#include <any>
#include <string>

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
    void Forward(bool wanted, const std::string& message, const std::any& value = {}) const;
};

} // namespace torvane
