/*
 * Plays dust under a low, powered jet in vertical flight and places it on the ground each frame.
 * The cloud's depth below the jet then sets its size and opacity, so settling must come first.
 */
#include "aircraft/effects/VerticalDust.h"

#include "aircraft/effects/PlayerAircraft.h"
#include "engine/physics/Physics.h"

namespace torvane {

namespace {

constexpr float Ceiling = 30; // m

bool RaisesDust(const Aircraft& aircraft) {
    return aircraft.Altitude < Ceiling && aircraft.Vertical && aircraft.Potenza > 0.5f &&
           aircraft.Stato != eAereoState::ESPLOSO && aircraft.Stato != eAereoState::COLLISIONETERRA;
}

} // namespace

void VerticalDust::OnFrame(float /*dt*/) {
    ParticleSystem& dust = *Object().Get<ParticleSystem>();
    const Aircraft* aircraft = PlayerAircraft();
    if (!aircraft || !RaisesDust(*aircraft)) {
        if (!dust.IsPlaying()) return;
        dust.Stop();
        dust.Clear();
        return;
    }
    if (!dust.IsPlaying()) dust.Play();
    SettleOnGround();
    const float depth = std::abs(Object().LocalPosition().y);
    // Size is 1 up to 5 m and 5 from 25 m; opacity is full up to 3 m and half at 18 m.
    dust.Style.Size = Clamp(depth / 5, 1, 5);
    dust.Style.StartColor = Color::Grey(1, 1 - Clamp01((depth - 3) / Ceiling));
}

void VerticalDust::SettleOnGround() {
    SceneObject& cloud = Object();
    // Stays in force if the ray, which reaches 40 m below the jet, finds nothing.
    cloud.SetLocalPosition(AxisY * -Ceiling);
    const Vec3 jet = cloud.Parent()->Position();
    if (const auto hit = Physics::Raycast({jet + AxisY * 10.0f, -AxisY}, 50, layermask))
        cloud.SetPosition({jet.x, hit->Point.y + 0.3f, jet.z});
}

} // namespace torvane
