#pragma once

#include "engine/core/Event.h"
#include "engine/ui/TouchArea.h"

namespace torvane {

/// The base of buttons, toggles, sliders and text inputs, on an object with a `TouchArea`. It shows its state by
/// colouring widgets, and can take the focus. A disabled control looks so and does nothing.
class Control : public Behaviour, public PointerListener {
public:
    struct Colors {
        Color Normal, Hover, Pressed, Disabled;
    };
    struct Look {
        Handle<Widget> Target;
        Colors Tints;
    };

    /// The widgets that follow its state; may be empty.
    std::vector<Look> Looks;
    /// Active while the control has the focus and that is shown.
    Handle<SceneObject> FocusMark;
    bool Focusable = true;
    /// Clip paths; empty is silent.
    std::string ClickSound, HoverSound;

    Event<> Focused;

    bool IsPressed() const { return pressed; }
    /// Takes the colours of its present state at once.
    void ShowState();
    void PlayClick() const;
    void PlayHover() const;

    /// An arrow while it has the focus; true keeps the focus from moving.
    virtual bool OnArrow(Vec2 /*direction*/) { return false; }
    /// Return while it has the focus.
    virtual void OnSubmit() { OnClick(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float dt) override;
    void OnPress(bool isPressed) override;
    /// A finger that slips but ends on the control still clicks it.
    void OnDragEnd() override;
    void OnHover(bool over) override;

private:
    void BlendColors(float weight);

    bool pressed = false, hovered = false;
};

} // namespace torvane
