#pragma once

#include "engine/core/Data.h"
#include "engine/physics/Collider.h"

namespace torvane {

class SceneObject;

/// The unseen things that ships, airbases and sites are fitted with. Each is added as a child and returned.
namespace Fixtures {

/// About how far an aircraft's origin is above its wheels, in metres.
constexpr float StandingHeight = 2.5f;

/// An empty object that faces `heading` degrees from its parent's +z.
SceneObject& AddPoint(SceneObject& parent, std::string_view name, Vec3 at, float heading = 0);
/// A trigger that an aircraft can fly through unharmed.
SceneObject& AddTrigger(SceneObject& parent, std::string_view name, Vec3 at, ColliderShape shape);
/// The air above a level rectangle, which tells an aircraft in it what its wheels are on.
SceneObject& AddZone(SceneObject& parent, std::string_view name, Vec3 centre, Vec2 size);
/// The point that an approach to the parent aims for, facing the landing direction.
SceneObject& AddApproachMarker(SceneObject& parent, std::string_view ident, Vec3 touchdown, float heading, int order);
/// Entries with a `name`, a place `at`, and for a fixed long lens the point it `looks` at.
void AddReplayCameras(SceneObject& parent, const Data& cameras);

} // namespace Fixtures

} // namespace torvane
