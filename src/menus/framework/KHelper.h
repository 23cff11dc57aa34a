#pragma once

#include <string_view>

namespace torvane {

namespace KHelper {

/// The sprite of a rating in stars, by half stars from "stars_00" to "stars_50"; 4.75 and above earns all five.
std::string_view GetStarsSpriteName(float stars);

} // namespace KHelper

} // namespace torvane
