#pragma once

#include "engine/ui/Control.h"

namespace torvane {

class Sprite;

/// A value 0..1 that follows the finger along a track, rising to the right or upward.
class Slider : public Control {
public:
    bool Vertical = false;
    /// The widget whose length is the travel; with none, the touch area's.
    Handle<Widget> Track;
    /// Optional: filled as far as the value, and moved along the track.
    Handle<Sprite> Foreground;
    Handle<SceneObject> Thumb;
    /// From 2 up, the number of evenly spaced values that it snaps to. With 2 it is a switch, which a click throws.
    int Steps = 0;

    /// Raised by a change, whether the player or the code made it.
    Event<float> Changed;

    float Value() const { return value; }
    void SetValue(float newValue);
    /// Without raising `Changed`.
    void ShowValue(float newValue);

    void OnCreate() override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override {}
    void OnClick() override;
    bool OnArrow(Vec2 direction) override;

private:
    bool IsSwitch() const { return Steps == 2; }
    /// The travel, and the object in whose space it lies.
    std::pair<Rect, const SceneObject*> Travel() const;
    void FollowPointer();

    float value = 0;
};

} // namespace torvane
