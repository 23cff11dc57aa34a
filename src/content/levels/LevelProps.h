#pragma once

#include "engine/core/Data.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

// What levels bring into a scene.

/// The wingman "RED2", parked, and its "Trajectory" from "levels/routes/ROUTE.yaml".
SceneObject& AddWingman(SceneObject& level, std::string_view route);
/// "WR": the place where a refuelling step will put its tanker.
SceneObject& AddRendezvous(SceneObject& level, Vec3 at);
/// "WPT": a target in the air that can be flown through.
SceneObject& AddBalloon(SceneObject& level, Vec3 at);

/// A glowing frame to fly through along its z.
void BuildFlyingRect(SceneObject& frame);
/// A column of light that marks a spot on the ground.
void BuildTargetCylinder(SceneObject& marker);

} // namespace torvane
