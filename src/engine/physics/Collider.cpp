/*
 * Keeps a running collider registered with the physics world, and registers it anew when its shape
 * or centre changes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace torvane {

void Collider::SetShape(ColliderShape value) {
    // The old shape's data must outlive its proxy.
    const ColliderShape previous = std::exchange(shape, std::move(value));
    Rebuild();
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Rebuild();
}

void Collider::Rebuild() {
    // Until it runs, a new value needs only to be stored: `OnEnable` adds the collider as it is by
    // then.
    if (!IsRunning()) return;
    OnDisable();
    OnEnable();
}

RigidBody* Collider::Body() const {
    return Object().GetInParents<RigidBody>();
}
const std::string& Collider::Name() const {
    return Object().Name;
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

} // namespace torvane
