#pragma once

#include <string>

namespace torvane {

/// One type of the aircraft catalogue, with the player's fuel setting for it. Masses are kilograms. A setting runs
/// from 0, a fifth of the internal fuel, to 1, every tank full.
struct AircraftItem {
    static constexpr float SettingNotRead = -1;

    std::string ID;
    std::string Name;
    std::string Description;
    std::string CarrierType; ///< Its ship's template, under "Carriers/".
    bool CarrierEnabled = true;
    bool Vertical = false;
    float EmptyWeight = 14500;
    float InternalFuel = 7000;
    float ExternalFuel = 3000;
    bool isNew = false;
    float currentSettingFuel = SettingNotRead;

    /// The type's figures, one to a line, in the player's language.
    std::string Details() const;

    float GetFuelKg(float setting) const;
    bool HasFuelTanks(float setting) const { return InternalFuel < GetFuelKg(setting); }

    /// Reads the stored setting on first use.
    float GetSettingFuel();
    float GetSettingFuelKg() { return GetFuelKg(GetSettingFuel()); }
    bool HasSettingFuelTanks() { return HasFuelTanks(GetSettingFuel()); }
    /// These two change the setting in memory only.
    void SetSettingFuel(float setting) { currentSettingFuel = setting; }
    void SetSettingFuelKg(float mass);
    void SaveSettingFuel();
};

} // namespace torvane
