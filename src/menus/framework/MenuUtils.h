#pragma once

#include "engine/platform/Device.h"

namespace torvane {

/// The system's own sign that the game is working, shown from a scene's request until the scene starts.
namespace MenuUtils {

inline void StartActivityIndicator() {
    Device::ShowBusy(true);
}
inline void StopActivityIndicator() {
    Device::ShowBusy(false);
}

} // namespace MenuUtils

} // namespace torvane
