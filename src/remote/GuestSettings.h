#pragma once

#include <string>

namespace torvane {

/// The controller's choices, on the host. They are only lent: none reaches the disk, so the host has its own back
/// however the link ends.
namespace GuestSettings {

void Adopt(const std::string& aircraft, const std::string& weatherEngine, const std::string& controlModeSimulation,
           float weatherTime, float weatherClouds, float weatherType, float weatherWind, const std::string& flightPlan);
/// Loads a catalogue entry, with fuel in kilograms. An unknown one changes nothing, nor does a lesson, which is flown
/// on one device.
void StartLevel(const std::string& playBoxId, float fuel);
/// Goes back to this device's own settings.
void Return();

} // namespace GuestSettings

} // namespace torvane
