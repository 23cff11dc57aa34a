#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace torvane {

struct RayHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;
    Handle<Collider> Surface;
};

namespace Physics {

constexpr Vec3 Gravity{0, -9.81f, 0};
/// Rays pass through this layer unless their mask asks for it.
constexpr int IgnoreRaysLayer = 2;
constexpr LayerMask DefaultRayLayers = ~MaskOf(IgnoreRaysLayer);

/// The nearest solid collider on the way, as the objects stand now. Triggers are passed through, and so is a collider
/// that the ray starts in. The direction need not have unit length.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = DefaultRayLayers);

/// Moves the bodies by one step, then reports the triggers. The runtime calls it.
void Simulate();

} // namespace Physics

} // namespace torvane
