/*
 * Converts between fuel masses and settings, and keeps one setting per aircraft under a key made
 * from its id. The setting is read on first use, changed in memory, and stored only by
 * `SaveSettingFuel`.
 */
#include "game/catalogue/AircraftItem.h"

#include "engine/core/Maths.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Localization.h"

namespace torvane {

namespace {

std::string FuelKey(const AircraftItem& aircraft) {
    return aircraft.ID + "_Fuel";
}

float MinimumFuel(const AircraftItem& aircraft) {
    return aircraft.InternalFuel / 5;
}

/// The kilograms between the settings 0 and 1.
float FuelRange(const AircraftItem& aircraft) {
    return aircraft.InternalFuel + aircraft.ExternalFuel - MinimumFuel(aircraft);
}

/// The internal tanks' share of the range in tenths, over eleven: about a full internal load.
float DefaultSetting(const AircraftItem& aircraft) {
    if (aircraft.ExternalFuel == 0) return 1;
    // With 7000 kg internal and 3000 kg external the minimum is 1400 and the range 8600. The
    // share, 6.51 tenths, rounds to 7, and 7 / 11 is 0.64, about 6870 kg.
    return RoundToInt((aircraft.InternalFuel - MinimumFuel(aircraft)) / FuelRange(aircraft) * 10) / 11.0f;
}

} // namespace

std::string AircraftItem::Details() const {
    return Localization::Get("details_" + ID);
}

float AircraftItem::GetFuelKg(float setting) const {
    return MinimumFuel(*this) + setting * FuelRange(*this);
}

float AircraftItem::GetSettingFuel() {
    if (currentSettingFuel == SettingNotRead)
        currentSettingFuel = Settings::GetFloat(FuelKey(*this), DefaultSetting(*this));
    return currentSettingFuel;
}

void AircraftItem::SetSettingFuelKg(float mass) {
    currentSettingFuel = Clamp01((mass - MinimumFuel(*this)) / FuelRange(*this));
}

void AircraftItem::SaveSettingFuel() {
    Settings::SetFloat(FuelKey(*this), GetSettingFuel());
}

} // namespace torvane
