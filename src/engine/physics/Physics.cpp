/*
 * Forwards rays and the step to the single world; a ray reads the poses first, so it sees objects
 * moved since the last step.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace torvane::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.ReadPoses();
    return world.Cast(ray, maxDistance, layers);
}

void Simulate() {
    PhysicsWorld::Instance().Step(Time::Step);
}

} // namespace torvane::Physics
