/*
 * Builds props for a level: a wingman with its route, a tanker to meet, a balloon, a gate frame
 * and a marker column. The first four carry a `TargetTag` that makes them air targets, the gate on
 * a child object. The route is read from a YAML file and becomes a chain of trigger objects,
 * linked through `NextTarget`, which is handed to the wingman's pilot. Materials, meshes and
 * stripes are generated in code.
 */
#include "content/levels/LevelProps.h"

#include "aircraft/tankers/E767.h"
#include "aircraft/traffic/Aircraft2.h"
#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "aircraft/traffic/TrajectoryTrigger.h"
#include "content/aircraft/TrafficTemplates.h"
#include "content/ui/Theme.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTexture.h"
#include "levels/challenges/TargetAnimation.h"
#include "levels/lessons/FlyingRect.h"
#include "navigation/TargetTag.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// A trigger that does an aircraft no harm.
Collider& AddHarmlessTrigger(SceneObject& object, ColliderShape shape) {
    object.Tag = "Trajectory";
    auto& trigger = object.Add<Collider>(std::move(shape));
    trigger.IsTrigger = true;
    return trigger;
}

void AddAirTag(SceneObject& object, std::string name) {
    object.Add<TargetTag>(std::move(name), true).IsAirTarget = true;
}

/// Whatever a point does not say about the leg after it stays as it was on the leg before.
SceneObject& AddRoute(SceneObject& level, const Data& points) {
    constexpr float PointRadius = 25;

    SceneObject& route = level.AddChild("Trajectory");
    TrajectoryTriggerAircraft2* previous = nullptr;
    for (const Data& point : points.Items()) {
        // Counted before the child is added: the first point is TRJ10 and the third TRJ30, even if
        // the second has a name of its own. "LoopTo" refers to these names.
        const std::string name = point["Name"].Or(fmt::format("TRJ{}", 10 * (route.ChildCount() + 1)));
        SceneObject& object = route.AddChild(name, point["At"].As<Vec3>());
        AddHarmlessTrigger(object, SphereShape{PointRadius}).MeetsTriggersOnly = true;

        auto& trigger = object.Add<TrajectoryTriggerAircraft2>();
        trigger.TriggerColliderName = WingmanCollider;
        // Speed and message belong to this point alone; unlike the three settings below, they
        // aren't taken over from the previous point.
        trigger.OverridesSpeed = static_cast<bool>(point["Speed"]);
        point["Speed"].ReadInto(trigger.TargetSpeed);
        point["Message"].ReadInto(trigger.Message);
        trigger.SimplifyFollow = point["Paced"].Or(previous && previous->SimplifyFollow);
        trigger.RotationSpeed = point["Agility"].Or(previous ? previous->RotationSpeed : 1);
        trigger.SpeedFactor = point["Urge"].Or(previous ? previous->SpeedFactor : 0.1f);
        // Points to itself until the next point is read, so the last one keeps itself as its
        // target unless `AddWingman` closes the loop.
        trigger.NextTarget = &object;
        if (previous) previous->NextTarget = &object;
        previous = &trigger;
    }
    return route;
}

std::shared_ptr<Material> Glow(Color tint, std::shared_ptr<Texture> texture = {}) {
    auto material = Material::Translucent("Unlit", Blend::Alpha, tint);
    material->MainTexture = std::move(texture);
    return material;
}

/// An open tube of unit radius and height that stands on the origin and fades out upward.
Mesh LightTube() {
    constexpr int Sides = 24;
    Mesh tube;
    // Runs to 24 inclusive, so the seam has two pairs of vertices in one place, with texture
    // coordinates 0 and 1; with a shared pair, the last side would run back through the whole
    // texture.
    for (int side = 0; side <= Sides; ++side) {
        const float around = static_cast<float>(side) / Sides;
        const Vec3 outward{SinDeg(360 * around), 0, CosDeg(360 * around)};
        const auto foot = tube.AddVertex(outward, outward, {around, 0});
        tube.AddVertex(outward + AxisY, outward, {around, 1}, Color{}.WithAlpha(0));
        // The previous pair is at foot - 2 and foot - 1: side 1 joins vertices 0, 2, 3 and 1.
        if (side > 0) tube.AddQuad(foot - 2, foot, foot + 1, foot - 1);
    }
    return tube;
}

} // namespace

SceneObject& AddWingman(SceneObject& level, std::string_view route) {
    const Data data = Data::Load(fmt::format("levels/routes/{}.yaml", route));
    SceneObject& wingman = level.AddChild("F182");
    auto& pilot = BuildWingman(wingman, "F18");
    AddAirTag(wingman, "RED2");
    wingman.Get<Aircraft2>()->LandingGearState = eGearState::DOWN;

    // The route hangs from the level, not from the wingman, so its points don't move with the
    // aircraft.
    pilot.Trajectory = &AddRoute(level, data["Points"]);
    pilot.RandomStart = false;
    pilot.TargetSpeed = 0;
    data["Urge"].ReadInto(pilot.SpeedFactor);
    data["SpeedMin"].ReadInto(pilot.SpeedMin);
    data["SpeedMax"].ReadInto(pilot.SpeedMax);
    if (const Data loop = data["LoopTo"]) {
        const SceneObject& points = *pilot.Trajectory;
        // Turns the last point's target from itself to the named one, so a file with "LoopTo"
        // needs at least one point.
        points.Child(points.ChildCount() - 1).Get<TrajectoryTrigger>()->NextTarget =
            points.FindChild(loop.As<std::string>());
    }
    return wingman;
}

SceneObject& AddRendezvous(SceneObject& level, Vec3 at) {
    SceneObject& rendezvous = level.AddChild("WR", at);
    AddAirTag(rendezvous, "WR");
    auto& tanker = rendezvous.Add<E767>();
    // Contact counts only below 150 m/s, so the tanker has to be well under that to be caught.
    tanker.Speed = 118;
    tanker.SetEnabled(false);
    return rendezvous;
}

SceneObject& AddBalloon(SceneObject& level, Vec3 at) {
    SceneObject& balloon = level.AddChild("WPT", at);
    AddAirTag(balloon, "WPT");
    balloon.Add<MeshRenderer>(Shapes::Sphere(4), Material::Unlit(Theme::Amber));
    balloon.Add<MeshRenderer>(Shapes::Sphere(16, 24), Glow(Theme::Amber.WithAlpha(0.18f)));
    return balloon;
}

void BuildFlyingRect(SceneObject& frame) {
    constexpr Vec2 Opening{220, 140};
    constexpr float Bar = 7;

    Mesh bars;
    for (const float side : {-0.5f, 0.5f}) {
        // The level bars are 227 long and the upright ones 133, one bar more and one less than the
        // opening, so they meet at the corners without overlapping.
        bars.Append(Shapes::Box({Opening.x + Bar, Bar, Bar}), PoseMatrix(side * Opening.y * AxisY));
        bars.Append(Shapes::Box({Bar, Opening.y - Bar, Bar}), PoseMatrix(side * Opening.x * AxisX));
    }
    frame.Add<MeshRenderer>(std::move(bars), Material::Unlit(Theme::Amber));
    frame.Add<MeshRenderer>(Shapes::Quad(Opening), Glow(Theme::Amber.WithAlpha(0.1f)));
    AddHarmlessTrigger(frame, BoxShape{{Opening, Bar}});
    frame.Add<FlyingRect>();
    AddAirTag(frame.AddChild("Target"), "GATE");
}

void BuildTargetCylinder(SceneObject& marker) {
    // Opacity swings between 0.1 and 1. Whole numbers across let the pattern close at the tube's
    // seam: 6 and 0 make six upright stripes, 3 and 2 slanting ones.
    const auto stripes = [](float across, float up) {
        return PaintTexture(
            64, [=](Vec2 uv) { return Color{}.WithAlpha(0.55f + 0.45f * SinDeg(360 * (across * uv.x + up * uv.y))); });
    };
    auto& animation = marker.Add<TargetAnimation>();
    // The renderers below are given these same materials, so what the animation changes in them
    // shows on the tube.
    animation.Column = Glow(Theme::Amber.WithAlpha(0.8f), stripes(6, 0));
    animation.Streaks = Glow(Theme::Ink.WithAlpha(0.4f), stripes(3, 2));

    SceneObject& drawing = marker.AddChild("Drawing");
    // The unit tube becomes 2 in radius and 12 high, before any scale of the marker's own.
    drawing.SetLocalScale({2, 12, 2});
    const auto tube = std::make_shared<Mesh>(LightTube());
    drawing.Add<MeshRenderer>(tube, animation.Column);
    drawing.Add<MeshRenderer>(tube, animation.Streaks);
}

} // namespace torvane
