#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

/// Adds what every flight scene has besides its land, sea and sky: the snapshot, the input hub, navigation, the camera
/// rig, the interface with its panels and screens, and the manager that starts the level. Call it last in the scene's
/// builder: the level looks for the weather, the ground and the carrier's route as soon as it is created.
void BuildFlightFrame(SceneObject& scene);

} // namespace torvane
