#pragma once

#include "controls/bindings/ControlBinding.h"

#include <optional>

namespace torvane {

class SingleControlManager_Switch;

/// Acts when the switch on its object has been turned over, and sets that right whenever it is shown again.
class SwitchBinding : public ControlBinding {
public:
    void OnCreate() override;
    void OnEnable() override;

protected:
    virtual void OnSwitch() = 0;
    virtual void ShowState() {}

    Handle<SingleControlManager_Switch> lever;
};

/// What the two gear controls share: the order to the hub, and staying visible while the gear travels.
class GearBinding : public SwitchBinding {
protected:
    static constexpr float TravelTime = 7; ///< Seconds.

    void MoveGear();
    void Update(float dt) override;
    virtual void OnGearStopped() {}

    std::optional<float> timeWhenFinishGearChanging;
};

class GUI_Gear : public GearBinding {
public:
    /// The two lamps.
    Handle<SceneObject> GearMoving, GearDown;

private:
    void Synchronise() override;
    void ShowState() override;
    void OnSwitch() override;
    void Update(float dt) override;
    void OnGearStopped() override;
};

/// For a switch that has no rules of its own: it turns back what cannot be done.
class GUI_Gear_WithBrake : public GearBinding {
private:
    void Synchronise() override { ShowState(); }
    void ShowState() override;
    void OnSwitch() override;
};

class GUI_Vertical : public SwitchBinding {
private:
    void Synchronise() override { ShowState(); }
    void ShowState() override;
    void OnSwitch() override;
    void Update(float dt) override;
};

class GUI_Wings : public SwitchBinding {
private:
    void Synchronise() override;
    void ShowState() override;
    void OnSwitch() override;
    void Update(float dt) override;
};

/// Sets an engine on fire, or puts it out.
class GUI_EngineSwitch : public SwitchBinding {
public:
    int engineIndex = 1;

private:
    void OnSwitch() override;
};

/// Stops an engine, or restores it.
class GUI_FuelSwitch : public SwitchBinding {
public:
    int engineIndex = 1;

private:
    void OnSwitch() override;
};

} // namespace torvane
