#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class TrajectoryControllerAircraft;

/// The collider by which a scripted aircraft's route triggers know it.
constexpr std::string_view WingmanCollider = "Aircraft2Collider";

/// Makes `object` a scripted aircraft of a type: `Aircraft2`, a body and the controller, whose route is left to set.
TrajectoryControllerAircraft& BuildWingman(SceneObject& object, std::string_view id);

/// Registers the two tankers, "Elements/Parachute" and the route marker "Scene/TRJ00".
void RegisterTrafficTemplates();

} // namespace torvane
