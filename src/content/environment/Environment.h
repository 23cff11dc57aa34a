#pragma once

#include "engine/core/HeightField.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <span>
#include <vector>

namespace torvane {

class KalvexWater;
class Sky;
class Terrain;

/// Registers "kworld/scene/cloud", a heap of cloud about 3 km across.
void RegisterEnvironment();

/// The sky of a flight scene, with the weather set, rain, snow and storm.
Sky& BuildSky(SceneObject& scene);
/// Heaps of cloud within 30 km of the origin, as many as the weather asks for.
void BuildClouds(SceneObject& scene, float height = 2200);

/// Only the look of the sea, at height 0 on the water layer.
KalvexWater& BuildWaves(SceneObject& scene);
/// The full sea, with its reflection and the colliders "Ocean" and "over_Ocean", which follow the aircraft.
KalvexWater& BuildSea(SceneObject& scene);
/// Gives the sea pale shallows and surf wherever a terrain comes near its surface, within `reach` metres of the origin.
void PaintShallows(KalvexWater& sea, std::span<Terrain* const> terrains, float reach = 30000);
/// The map of those shallows around fields that lie at the positions given, on any thread. The last one is kept, so
/// that a scene loaded again over the same ground, or after its preparation, finds it painted.
std::shared_ptr<Texture> ShallowsMap(const std::vector<std::pair<std::shared_ptr<HeightField>, Vec3>>& fields,
                                     float reach = 30000);

/// Sky and sea that stand still at a solar hour, for a menu: no weather, no colliders. The sun rises towards +x at
/// about 5, stands towards -z at 12 and sets towards -x at about 19.
Sky& BuildBackdrop(SceneObject& scene, float hour, float cloudDensity = 0.35f);

/// Trees whose feet stand at `places`, in the world. Thousands are fine: some stand at every detail level and
/// are solid from close by, the rest show only at the highest.
void BuildWoods(SceneObject& scene, std::span<const Vec3> places);

} // namespace torvane
