#pragma once

#include <string_view>

namespace torvane {

class KW_Weather;

/// Sets the clouds, the wind and the weather type of a default condition from a METAR without its ident. Only the
/// observation is read, not the remarks and the forecast after it, and a group that is not understood is passed over.
void ReadWeatherReport(std::string_view report, KW_Weather& weather);

} // namespace torvane
