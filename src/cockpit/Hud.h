#pragma once

#include "cockpit/GUI_UpdateEvery.h"
#include "cockpit/Ramps.h"

#include <vector>

namespace torvane {

class Picture;
class Sprite;

/// The pitch ladder, in a frame that rolls against the aircraft.
class GUI_HUD : public Behaviour {
public:
    Handle<SceneObject> InternalScale; ///< The ladder within the rolling frame.
    float factor = 24;                 ///< Units per degree of pitch.

    void OnFrame(float dt) override;
};

/// The bank pointer, which stops at 45 degrees either way.
class GUI_HUD_Bank : public Behaviour {
public:
    static constexpr float Limit = 45;
    void OnFrame(float dt) override;
};

/// The heading strip.
class GUI_HUD_Compass : public Behaviour {
public:
    static constexpr float UnitsPerDegree = 20;
    void OnFrame(float dt) override;
};

/// A horizon drawn as a texture that scrolls with the pitch and turns with the roll.
class GUI_HorizontalHudTexture : public Behaviour {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    void Scroll();

    Handle<Picture> texture;
};

/// The flight-path marker: where the aircraft is going, seen through the cockpit camera.
class hudfpm : public Behaviour {
public:
    static constexpr float Reach = 30000; ///< Metres along the flight path.
    static constexpr float Rate = 5;

    void OnStep(float dt) override;
};

/// A scrolling tape, with its tick labels and the pointer of the value asked for.
class GUI_Ruler : public Behaviour {
public:
    float ratio = 0.1f; ///< Of the texture's height, per unit of the value.
    float textureU = 1, textureV = 10;
    float labelStep = -16; ///< Units between two labels.
    int stepValue = 20;    ///< Of the value between two labels.
    Handle<SceneObject> targetValue;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

    virtual float getValue() const { return 0; }
    virtual float getTargetValue() const { return 0; }

    float CurrentValue() const { return currentValue; }

private:
    void Relabel(int band);

    Handle<SceneObject> tickLabel;
    Handle<Picture> texture;
    std::vector<Handle<Label>> labels;
    float currentValue = 0;
    int currentScaleFactor = -1;
};

class GUI_Ruler_Alt : public GUI_Ruler {
public:
    float getValue() const override;
    float getTargetValue() const override;
};

class GUI_Ruler_Speed : public GUI_Ruler {
public:
    float getValue() const override;
    float getTargetValue() const override;
};

/// A strip that slides with the altitude or the speed.
class GUI_CurrentAltidute_Levels : public Behaviour {
public:
    void OnFrame(float dt) override;

private:
    float value = 0;
};

class GUI_CurrentSpeed_Levels : public Behaviour {
public:
    void OnFrame(float dt) override;

private:
    float value = 0;
};

/// The speed trend: a bar that grows up from its start with a gain of speed and hangs down from it with a loss.
class GUI_CurrentSpeedDelta : public GUI_UpdateEvery {
public:
    float maxLenght = 50;
    float scale = 100; ///< The change of speed that fills the bar.

    void OnCreate() override;
    void UpdateEvery() override;

private:
    Handle<Sprite> sprite;
    Vec3 startPosition;
};

/// The vertical-speed pointer, which turns its colour beyond the scale.
class GUI_PFD_Vertical_Speed : public Behaviour {
public:
    float startPosition = -92; ///< The pointer's height at zero.
    float extension = 54;      ///< Its travel at full scale.
    Curve curve{{{0, 0}, {1, 1}}};
    Color normalColor{1, 0, 0}, outOfScaleColor{1, 0.92f, 0.016f};
    float scale = 100; ///< Feet per minute for one unit of the curve.

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    float Target() const;

    Handle<Widget> widget;
    bool currentOutOfScale = false;
    float currentVelocity = 0;
};

} // namespace torvane
