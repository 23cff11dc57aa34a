#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

class Widget;

/// Fades its widget's colour in whenever it is shown, in game time, so that a pause holds the fade.
class UIWidgetSimpleFadeIn : public Behaviour {
public:
    Color from = Color{}.WithAlpha(0);
    Color to;
    float TimeToFade = 0.75f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    Handle<Widget> widget;
    /// Game time at which the fade began; 0 once it has ended.
    float start = 0;
};

} // namespace torvane
