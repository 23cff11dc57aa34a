/*
 * Casts a ray from the sun's side through the parent each late frame and lays a flat mesh where it
 * hits, hiding the mesh on a miss.
 */
#include "aircraft/effects/FastShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"

namespace torvane {

void FastShadow::OnCreate() {
    // Read once here, because OnLateFrame overwrites the position.
    offset = Object().LocalPosition();
    renderer = Object().GetInChildren<MeshRenderer>();
}

void FastShadow::OnLateFrame(float /*dt*/) {
    // Only a picture shows it: with nothing drawn, its ray would be wasted.
    if (!Graphics::IsAvailable()) return;
    constexpr float Reach = 100, Lift = 0.3f;
    const SceneObject& caster = *Object().Parent();
    const Vec3 sun = Lighting::Current().SunDirection;
    const Vec3 start = caster.DrawnPosition() + sun * Reach + LookRotation(-sun) * Vec3(offset.x, offset.z, 0);
    // Starting 100 towards the sun, the ray reaches another 100 beyond the caster.
    const auto hit = Physics::Raycast({start, -sun}, 2 * Reach, layerMask);
    renderer->SetEnabled(hit.has_value());
    if (!hit) return;
    Object().SetPosition(hit->Point + sun * Lift);
    // Removing the part along the normal keeps the heading flat on a slope.
    Object().SetRotation(LookRotation(caster.Forward() - Project(caster.Forward(), hit->Normal), hit->Normal));
}

} // namespace torvane
