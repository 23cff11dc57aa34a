#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Adds "CameraGroup" with the chase, touch, replay and result behaviours, "MainCamera" under it and "AircraftCamera"
/// under that; also the replay cameras that travel with the aircraft. Returns what "MainCamera" must draw when it is
/// the only camera.
LayerMask BuildCameraRig(SceneObject& scene);

} // namespace torvane
