#include "menus/home/MenuCameraDrift.h"

#include "engine/core/Maths.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

/// How fast the framing follows a change of view, per second.
constexpr float FramingRate = 3;

} // namespace

void MenuCameraDrift::OnFrame(float /*dt*/) {
    const float dt = Time::RealDelta();
    Bearing = std::fmod(Bearing + DegreesPerSecond * dt, 360.0f);
    const float aspect = Object().Get<Camera>() ? Object().Get<Camera>()->Aspect() : 0;
    const Framing wanted = aspect == 0             ? Framing()
                           : aspect < NarrowAspect ? NarrowFraming
                           : aspect < WideAspect   ? WideFraming
                                                   : Framing();
    const float followed = std::min(1.0f, FramingRate * dt);
    framing += (wanted.At - framing) * followed;
    reach += (wanted.Reach - reach) * followed;
    Place();
}

void MenuCameraDrift::Place() {
    const float radians = Bearing * DegToRad;
    Object().SetPosition(Target + Vec3(std::sin(radians) * Radius, Height, std::cos(radians) * Radius) * reach);
    auto* camera = Object().Get<Camera>();
    if (!camera) {
        Object().LookAt(Target);
        return;
    }
    const float aspect = camera->Aspect();
    camera->FieldOfView = FittedField(aspect);
    Object().LookAt(LookPoint(framing, camera->FieldOfView, aspect));
}

Vec3 MenuCameraDrift::LookPoint(Vec2 at, float field, float aspect) {
    Object().LookAt(Target);
    const float distance = Length(Target - Object().Position());
    const float halfHeight = std::tan(field * DegToRad / 2) * distance;
    // Looking this far the other way puts the target at the point asked, near enough for the small angles used.
    return Target - Object().Right() * (at.x * halfHeight * aspect) - Object().Up() * (at.y * halfHeight);
}

float MenuCameraDrift::FittedField(float aspect) const {
    if (aspect >= WidestFittedAspect || aspect <= 0) return FieldOfView;
    const float halfTan = std::tan(FieldOfView * DegToRad / 2) * WidestFittedAspect / aspect;
    return 2 * std::atan(halfTan) / DegToRad;
}

} // namespace torvane
