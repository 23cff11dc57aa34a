#pragma once

namespace torvane {

class AircraftBase;

/// The landing gear's travel, and the wheels and meshes that it shows or stows. A part of `AircraftBase`, whose
/// `LandingGearState` and `LandingGearVisible` it keeps.
class AircraftLandingGear {
public:
    static constexpr float GearSeconds = 5;                                ///< The travel, either way.
    static constexpr float SuspensionTravel = 0.4f, AuxWheelRadius = 0.3f; ///< m

    explicit AircraftLandingGear(AircraftBase& aircraft) : aircraft(aircraft) {}

    /// These two start the travel; the next two skip it.
    void SetLandingGearDown();
    void SetLandingGearUp();
    void GearDown();
    void GearUp();
    void AdvanceLandingGear(float dt);
    /// Puts the gear at the end of its travel at once; its state is left alone.
    void PoseLandingGear(bool down);
    /// These two show or hide the meshes and size the wheels, and leave the state alone.
    void ShowLandingGears();
    void HideLandingGears();

private:
    AircraftBase& aircraft;
    float timeGearLeft = GearSeconds;
};

} // namespace torvane
