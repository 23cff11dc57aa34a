#pragma once

#include <string>

namespace torvane {

/// Replaces each placeholder such as "{gear}" or "{pull}" with what works that control for this player: the key as it
/// is bound now, the gamepad's button beside it if one is plugged in, or the way to tilt the device.
std::string NameControls(std::string text);

} // namespace torvane
