#pragma once

#include "engine/platform/Device.h"

namespace torvane {

/// How high the sun stands, by the NOAA general solar position equations. Dates are UTC.
namespace KW_SolarZenith {

/// Degrees: 0 with the sun overhead, 90 at the horizon, more at night.
float ComputeSolarZenith(float latitude, float longitude, Device::Instant date = Device::UtcNow());
/// Days since the epoch J2000.0, to the whole hour.
float ConvertToJulian2000(Device::Instant date);

} // namespace KW_SolarZenith

} // namespace torvane
