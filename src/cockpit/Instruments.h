#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <memory>
#include <string>

namespace torvane {

class Renderer;
class Sprite;
class Texture;
class Widget;

/// The airspeed needle. It samples the speed twice a second and eases toward it; past 1,400 kt it rests on its stop.
class AnalogicSpeed : public Behaviour {
public:
    static constexpr float SamplePeriod = 0.5f;
    bool RotationInverted = false; ///< For a dial that reads clockwise.

    /// Degrees from the dial's zero, before any inversion.
    static float Angle(float knots);

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    Routine Sample();

    float currentSpeed = 0, speed = 0;
    float rotationInversion = 1;
};

/// The altimeter needle: one turn for 10,000 ft, or for 1,000 ft in `mode100`.
class AnalogicAlt : public Behaviour {
public:
    static constexpr float SamplePeriod = 0.5f;
    bool mode100 = false;
    bool RotationInverted = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

private:
    Routine Sample();

    float currentAltitude = 0, altitude = 0;
    float rotationInversion = 1;
};

/// The horizon ball: it turns with the cockpit's heading, and shows the pitch and the bank as seen out of the
/// windscreen.
class ArtificialHorizont : public Behaviour {
public:
    void OnStep(float dt) override;
};

/// The compass card.
class GUI_Compass : public Behaviour {
public:
    void OnFrame(float dt) override;
};

/// The fuel gauge, in seven steps. It looks every 20 s, or at once when asked.
class GUIFuel : public Behaviour {
public:
    static constexpr int Steps = 7;
    std::array<std::shared_ptr<Texture>, Steps> Fuel;
    std::array<std::string, Steps> SpriteFuel{"FUEL_0", "FUEL_1", "FUEL_2", "FUEL_3", "FUEL_4", "FUEL_5", "FUEL_6"};

    static int Step(float fuelLeft);

    void UpdateImmediate();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<Sprite> sprite;
};

/// The stall light. Its legend, where it has one, shows only near the stall, so that it never speaks of a stall at
/// cruise.
class GUIStall : public Behaviour {
public:
    Handle<Widget> Legend;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Handle<Sprite> sprite;
};

/// Sizes and anchors an element against the screen, once, in a frame of 0..1 of its parent.
class AnElement : public Behaviour {
public:
    enum class eAnControlScaleType { NONE, SCALEBYWIDTH, SCALEBYHEIGHT };
    enum class eAnControlAlign { NONE, LEFT, RIGHT };
    enum class eAnControlVAlign { NONE, TOP, BOTTOM };

    bool PlatformIOS = true, PlatformANDROID = true, PlatformSTANDALONE = true;
    eAnControlScaleType ScaleType = eAnControlScaleType::SCALEBYHEIGHT;
    eAnControlAlign Align = eAnControlAlign::NONE;
    eAnControlVAlign VAlign = eAnControlVAlign::NONE;
    float ScaleFactor = 1, ScaleTabletFactor = 1;
    float Offset = 0, OffsetH = 0, VOffset = 0;
    float scale = 1; ///< As computed.

    void OnStart() override;

protected:
    virtual void Layout();
    float Factor() const;
    void Anchor(float offset);
};

/// The same for a texture, from its own proportions.
class AnTexture : public AnElement {
public:
    bool Absolute = false;

protected:
    void Layout() override;
};

} // namespace torvane
