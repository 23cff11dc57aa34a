/*
 * Lists the wheel with the world while enabled; disabling also drops its ground hit and anchor, so
 * neither outlives the pause.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/PhysicsWorld.h"

namespace torvane {

void WheelCollider::OnEnable() {
    PhysicsWorld::Instance().Wheels.push_back(this);
}

void WheelCollider::OnDisable() {
    std::erase(PhysicsWorld::Instance().Wheels, this);
    hit.reset();
    anchor.reset();
}

} // namespace torvane
