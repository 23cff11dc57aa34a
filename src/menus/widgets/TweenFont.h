#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

namespace torvane {

/// Switches its label from one face to the other as soon as the tween leaves its start, and back when it returns.
class TweenFont : public Tween {
public:
    explicit TweenFont(float seconds) : Tween(seconds, [this](float factor) { setValue(factor); }) {}

    Typeface FontStart = Typeface::Regular;
    Typeface FontEnd = Typeface::Bold;

    float value() const { return _value; }
    float alpha() const { return _value; }
    void setValue(float factor);
    void setAlpha(float factor) { setValue(factor); }

private:
    float _value = 0;
};

} // namespace torvane
