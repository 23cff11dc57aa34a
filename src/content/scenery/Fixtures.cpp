/*
 * Hangs unseen helpers on a parent object: points, triggers, zones, approach markers and replay
 * cameras. Places and headings are local to the parent, so the helpers follow a ship as it moves.
 */
#include "content/scenery/Fixtures.h"

#include "cameras/ReplayCameraKinds.h"
#include "engine/scene/SceneObject.h"
#include "navigation/KW_ILS.h"

#include <fmt/format.h>

namespace torvane::Fixtures {

SceneObject& AddPoint(SceneObject& parent, std::string_view name, Vec3 at, float heading) {
    SceneObject& point = parent.AddChild(name, at);
    point.SetLocalEulerAngles({0, heading, 0});
    return point;
}

SceneObject& AddTrigger(SceneObject& parent, std::string_view name, Vec3 at, ColliderShape shape) {
    SceneObject& trigger = parent.AddChild(name, at);
    trigger.Tag = "Trajectory";
    trigger.Add<Collider>(std::move(shape)).IsTrigger = true;
    return trigger;
}

// Unlike AddTrigger, this sets no "Trajectory" tag. The collider is raised by half its height, so
// that the box stands on `centre` and reaches 16 m above it.
SceneObject& AddZone(SceneObject& parent, std::string_view name, Vec3 centre, Vec2 size) {
    constexpr float Height = 16;
    SceneObject& zone = parent.AddChild(name, centre);
    zone.Add<Collider>(BoxShape{{size.x, Height, size.y}}, AxisY * (Height / 2)).IsTrigger = true;
    return zone;
}

SceneObject& AddApproachMarker(SceneObject& parent, std::string_view ident, Vec3 touchdown, float heading, int order) {
    SceneObject& object = AddPoint(parent, "ILS", touchdown + AxisY * StandingHeight, heading);
    auto& marker = object.Add<KW_ILS>();
    marker.runwayIdent = ident;
    // The parent's name keeps equal idents on different parents apart; "CAR" on an object named
    // "CAR" gives "CAR_CAR".
    marker.ILS_ID = fmt::format("{}_{}", parent.Name, ident);
    marker.runwayOrder = order;
    return object;
}

void AddReplayCameras(SceneObject& parent, const Data& cameras) {
    for (const Data& entry : cameras.Items()) {
        SceneObject& mount = parent.AddChild("ReplayCamera", entry["at"].As<Vec3>());
        ReplayCamera* camera = nullptr;
        if (const Data looks = entry["looks"]) {
            // Both points are in the parent's space, so their difference is the local direction of
            // view. The two must differ, or there is no direction to take.
            mount.SetLocalRotation(LookRotation(looks.As<Vec3>() - mount.LocalPosition()));
            camera = &mount.Add<ReplayCameraZoom>();
        } else camera = &mount.Add<ReplayCameraLookAt>();
        camera->ReplayCameraName = entry["name"].As<std::string>();
        entry["lens"].ReadInto(camera->InitialFieldOfView);
    }
}

} // namespace torvane::Fixtures
