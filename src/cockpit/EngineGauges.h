#pragma once

#include "cockpit/GUI_UpdateEvery.h"
#include "cockpit/Ramps.h"

namespace torvane {

class Engine;
class Sprite;

/// The engine of the player's aircraft at this index, or null when the type has no such engine.
Engine* PlayerEngine(int index);

/// An arc gauge of one engine: a filled arc with a needle, which eases toward its reading and colours itself by it.
class GUI_Engine_Display : public Behaviour {
public:
    static constexpr float baseRotation = 80, totalRotation = -170;
    static constexpr float baseFiller = 0.03f, totalFiller = 0.47f;

    Gradient gradient;
    int engineIndex = 0;
    Handle<Sprite> Arc; ///< The sprite on the object, unless the scene gives another.

    float CurrentAmount() const { return currentAmount; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

protected:
    /// 0..1; 0 for an engine that the type lacks.
    virtual float getTargetValue() const { return 0; }

private:
    void Draw();

    float currentAmount = 0;
};

/// A number for one engine, which eases as the arc gauges do.
class GUI_Engine_Label : public GUI_UpdateEvery_Label {
public:
    Gradient gradient;
    int engineIndex = 0;
    int scale = 321; ///< The number at a full reading.

    float CurrentAmount() const { return currentAmount; }

    void OnEnable() override;
    void OnFrame(float dt) override;

protected:
    virtual float getTargetValue01() const { return 0; }
    void Draw();

private:
    float currentAmount = 0;
};

class GUI_Engine_Oil_Display : public GUI_Engine_Display {
protected:
    float getTargetValue() const override;
};

class GUI_Engine_PSI_Display : public GUI_Engine_Display {
protected:
    float getTargetValue() const override;
};

class GUI_Engine_Oil_Label : public GUI_Engine_Label {
protected:
    float getTargetValue01() const override;
};

class GUI_Engine_PSI_Label : public GUI_Engine_Label {
protected:
    float getTargetValue01() const override;
};

/// Reads in the engine's own temperature units.
class GUI_Engine_Temp_Label : public GUI_Engine_Label {
public:
    void OnStart() override;

protected:
    float getTargetValue01() const override;
};

} // namespace torvane
