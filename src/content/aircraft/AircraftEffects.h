#pragma once

#include "engine/scene/SceneObject.h"

namespace torvane {

class TrailRenderer;

/// The aircraft's smoke, fire and spray. Each builder adds a child to `parent` and returns it, with a particle system
/// on it whose `Play` starts the whole effect. Effects wait to be played unless a note says otherwise.
namespace AircraftEffects {

/// A fireball with sparks and smoke; plays when it becomes active.
SceneObject& AddExplosion(SceneObject& parent);
/// Flames under a column of smoke, `size` metres across; burns while active.
SceneObject& AddFire(SceneObject& parent, float size);
/// The thread of smoke behind a piece of debris; runs while active.
SceneObject& AddDebrisSmoke(SceneObject& parent);
SceneObject& AddSplash(SceneObject& parent);
/// The steam that a catapult shot leaves along its track; `at` is the nose wheel's foot.
SceneObject& AddLaunchSteam(SceneObject& parent, Vec3 at);
/// Put it below a flame's place; it blows along the parent's -z.
SceneObject& AddRocketSmoke(SceneObject& parent, Vec3 at);
/// The inactive "Engine_Fire" and "Engine_Smoke" of a damaged engine, which run while active.
SceneObject& AddEngineFire(SceneObject& engine);
SceneObject& AddEngineSmoke(SceneObject& engine);

/// A disabled vapour trail on the wing tip itself.
TrailRenderer& AddVapourTrail(SceneObject& wingTip);

// These come with the behaviours that run them.

/// For the object of a wheel collider, with the tyre's foot `depth` metres below it.
void AddWheelSmoke(SceneObject& wheel, float depth);
/// For the root of the player's aircraft: the spray on the sea, the sonic boom and, if it `hovers`, the dust.
void AddFlightEffects(SceneObject& aircraft, std::string_view id, bool hovers);

} // namespace AircraftEffects

} // namespace torvane
