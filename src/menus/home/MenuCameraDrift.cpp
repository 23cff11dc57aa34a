#include "menus/home/MenuCameraDrift.h"

#include "engine/core/Maths.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

/// How fast the framing follows a change of view, per second.
constexpr float FramingRate = 3;

/// The box round the model's meshes, but for the soft shadow that reaches past its wings.
std::pair<Vec3, Vec3> BoundsOf(SceneObject& model) {
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        if (!part->Geometry || part->Object().Name == "Shadow") continue;
        for (const Vec3 corner : part->Geometry->Positions) {
            const Vec3 point = part->Object().TransformPoint(corner);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return {low, high};
}

/// The farthest point of the model's meshes from the vertical through `axis`, but for its soft shadow.
float ReachOf(SceneObject& model, Vec3 axis) {
    float reach = 0;
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        if (!part->Geometry || part->Object().Name == "Shadow") continue;
        for (const Vec3 corner : part->Geometry->Positions)
            reach = std::max(reach, Length(Horizontal(part->Object().TransformPoint(corner) - axis)));
    }
    return reach;
}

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
    // A larger model is fitted half by standing off and half by a wider field, so that the camera keeps clear of
    // what stands round the model.
    const float share = std::sqrt(SubjectFit());
    float wantedReach = wanted.Reach * share, wantedWidening = share;
    if (wanted.Fill > 0 && subjectReach > 0) {
        // As far off as puts the model's reach on that share of the width, in the field unwidened.
        const float halfWidth = std::tan(FittedField(aspect) * DegToRad / 2) * aspect;
        wantedReach = subjectReach / (wanted.Fill * halfWidth) / Length(Vec2(Radius, Height));
        wantedWidening = 1;
    }
    reach += (wantedReach - reach) * followed;
    widening += (wantedWidening - widening) * followed;
    Place();
}

float MenuCameraDrift::SubjectFit() {
    SceneObject* shown = Subject && Subject->ChildCount() > 0 ? &Subject->Child(0) : nullptr;
    // One that is being replaced stays the first child, hidden, until its frame ends.
    if (shown && !shown->IsActive()) shown = nullptr;
    if (shown != measured.Get()) {
        measured = shown;
        fit = 1;
        lift = subjectReach = 0;
        if (shown) {
            const auto [low, high] = BoundsOf(*shown);
            if (low.x <= high.x) {
                fit = std::max(1.0f, Length(high - low) / 2 / FittedRadius);
                lift = (low.y + high.y) / 2 - Target.y;
                subjectReach = ReachOf(*shown, Target);
            }
        }
    }
    return fit;
}

void MenuCameraDrift::Place() {
    const float radians = Bearing * DegToRad;
    const Vec3 middle = Middle();
    Object().SetPosition(middle + Vec3(std::sin(radians) * Radius, Height, std::cos(radians) * Radius) * reach);
    auto* camera = Object().Get<Camera>();
    if (!camera) {
        Object().LookAt(middle);
        return;
    }
    const float aspect = camera->Aspect();
    camera->FieldOfView = 2 * std::atan(std::tan(FittedField(aspect) * DegToRad / 2) * widening) / DegToRad;
    Object().LookAt(LookPoint(framing, camera->FieldOfView, aspect));
}

Vec3 MenuCameraDrift::LookPoint(Vec2 at, float field, float aspect) {
    const Vec3 middle = Middle();
    Object().LookAt(middle);
    const float distance = Length(middle - Object().Position());
    const float halfHeight = std::tan(field * DegToRad / 2) * distance;
    // Looking this far the other way puts the target at the point asked, near enough for the small angles used.
    return middle - Object().Right() * (at.x * halfHeight * aspect) - Object().Up() * (at.y * halfHeight);
}

float MenuCameraDrift::FittedField(float aspect) const {
    if (aspect >= WidestFittedAspect || aspect <= 0) return FieldOfView;
    const float halfTan = std::tan(FieldOfView * DegToRad / 2) * WidestFittedAspect / aspect;
    return 2 * std::atan(halfTan) / DegToRad;
}

} // namespace torvane
