#pragma once

#include "engine/scene/Behaviour.h"

namespace torvane {

/// Switches everything below its object on at night, along with a lamp or a `TimeLights` on the object itself.
class LightsGroup : public Behaviour {
public:
    /// The group stays dark where `QualitySet::Lights` is lower.
    int LightQualityLevel = 2;
    /// Shines by day instead, whatever the quality and the switch.
    bool inverted = false;

    explicit LightsGroup(int lightQualityLevel = 2, bool on = true) : LightQualityLevel(lightQualityLevel), ison(on) {}

    bool isOn() const { return ison; }
    void SetOn(bool on);
    void SetNight(bool night);

    void OnStart() override;

private:
    bool ison;
};

} // namespace torvane
