#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Slides a card of a menu in and out at an edge of the screen, on real time so that it works while the game stands
/// still, and tells its object "Showed" or "Hided" when a slide ends. Unlike the controls' hider it needs no control
/// to measure.
class CardSlider : public Behaviour {
public:
    Vec3 ShownPosition; ///< Local.
    Vec3 HiddenOffset;  ///< From the shown position.
    float Seconds = 0.22f;

    bool isHide = true; ///< The target state is hidden, even while it slides there.
    bool isMoving = false;

    void OnCreate() override;
    void OnFrame(float dt) override;
    void Show();
    void Hide();
    /// At once, with no message.
    void SetHidden();

private:
    void Start(bool hide);
    float progress = 1; ///< 0 shown .. 1 hidden.
};

} // namespace torvane
