#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

class KW_Weather;
class Sprite;
class UILabelWriter;

/// Shows a weather condition as two icons with their texts: the sky, and the wind.
class MenuWeatherManager : public Behaviour {
public:
    Handle<UILabelWriter> weathersetLabel, windLabel;
    /// Each is under a parent of its own, which rests at the origin and slides in.
    Handle<Sprite> weaterSetGroup, windGroup;
    float animationTime = 1;

    void initFromWeatherCondition(const KW_Weather& condition, bool animated);
    void initRandom(bool animated) const;

private:
    void ShowEntrance(float progress);
};

} // namespace torvane
