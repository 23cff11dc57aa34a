/*
 * Builds the aircraft that fly by script, together with the tankers, the parachute and the route
 * marker. BuildWingman nests a model under a banking object, then adds its shadow, trigger, body
 * and behaviours, and returns the controller for its caller to give a route. The refuelling zone
 * and the wingman's collider are both made by AddHarmlessTrigger. The route marker names the same
 * collider that BuildWingman creates, which is how a route point recognises a wingman.
 */
#include "content/aircraft/TrafficTemplates.h"

#include "aircraft/tankers/E767KW.h"
#include "aircraft/traffic/Aircraft2.h"
#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "aircraft/traffic/TrajectoryTrigger.h"
#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/FleetTemplates.h"
#include "content/aircraft/model/AircraftModel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "levels/TimeDestroyer.h"

namespace torvane {

namespace {

/// A trigger that the player's aircraft can fly through.
Collider& AddHarmlessTrigger(SceneObject& object, float radius) {
    object.Tag = "Trajectory";
    auto& trigger = object.Add<Collider>(SphereShape{radius});
    trigger.IsTrigger = true;
    return trigger;
}

/// Returns the refuelling zone, which is wide enough to be found with a keyboard.
Collider& BuildTanker(SceneObject& root) {
    constexpr float CatchRadius = 20;
    AircraftModel::Build(root, "E767", AircraftModel::Stance::Flying);
    return AddHarmlessTrigger(root.AddChild("RefuelTrigger", AircraftGeometry::Of("E767").Basket), CatchRadius);
}

Mesh ParachuteMesh() {
    constexpr int Gores = 12, Rings = 4;
    constexpr float Radius = 4, Drop = 7;
    const auto onCanopy = [](int gore, int ring) {
        // Twelve gores are 30 degrees apart and four rings 20 degrees. Ring 0 is the crown, where
        // all gores meet, so the top faces shrink to triangles; ring 4, at 80 degrees, is the hem,
        // about 3.9 m out. Gore 12 comes round to gore 0 and closes the canopy.
        const float around = 360.0f * static_cast<float>(gore) / Gores, down = 80.0f * static_cast<float>(ring) / Rings;
        return Vec3(SinDeg(down) * SinDeg(around), 0.7f * CosDeg(down), SinDeg(down) * CosDeg(around)) * Radius;
    };

    Mesh mesh;
    const Vec3 harness = -AxisY * Drop;
    for (int gore = 0; gore < Gores; ++gore) {
        // The colours alternate round the canopy without a clash only because the number of gores
        // is even.
        const Color cloth = Color::Hex(gore % 2 ? 0xf2f0ea : 0xf06a1e);
        for (int ring = 0; ring < Rings; ++ring)
            mesh.AddFace(onCanopy(gore, ring + 1), onCanopy(gore + 1, ring + 1), onCanopy(gore + 1, ring),
                         onCanopy(gore, ring), cloth);
        const Vec3 hem = onCanopy(gore, Rings);
        // Each cord is a thin cylinder as long as the gap from hem to harness, about 8.5 m,
        // centred halfway and turned from its upright axis to lie along it.
        mesh.Append(Shapes::Cylinder(0.02f, 0.02f, Distance(hem, harness), 3),
                    PoseMatrix((hem + harness) / 2.0f, FromToRotation(AxisY, hem - harness)), Color::Grey(0.8f));
    }
    mesh.Append(Shapes::Cylinder(0.16f, 0.28f, 1.5f), PoseMatrix(harness - AxisY * 1.0f), Color::Hex(0x4a5238));
    mesh.Append(Shapes::Sphere(0.16f, 8), PoseMatrix(harness - AxisY * 0.1f));
    return mesh;
}

void BuildParachute(SceneObject& root) {
    constexpr float InSight = 120; // Seconds, after which nobody is watching it any more.
    const auto cloth = Material::Lit();
    // The canopy is a single sheet of faces and must also show from below and inside.
    cloth->Culling = Cull::None;
    root.Add<MeshRenderer>(ParachuteMesh(), cloth);
    root.Add<RigidBody>().Drag = 2; // It comes down at 5 m/s.
    root.Add<ReplayObject>();
    root.Add<TimeDestroyer>().Delay = InSight;
}

/// A record of a route point for its author to copy: it has no collider, so that it hands nothing to the traffic
/// that flies through it.
void BuildRouteMarker(SceneObject& root) {
    // This must equal the name of the child that carries the wingman's trigger, so both use the
    // one constant.
    root.Add<TrajectoryTriggerAircraft2>().TriggerColliderName = WingmanCollider;
    root.Add<MeshRenderer>(Shapes::Sphere(1.5f, 8), Material::Unlit(Color::Hex(0xffc83c)));
}

} // namespace

TrajectoryControllerAircraft& BuildWingman(SceneObject& object, std::string_view id) {
    SceneObject& bank = object.AddChild("Bank");
    // The two half turns cancel, so the model faces the object's own +z, while a roll applied to
    // "Bank" about its z tilts the model the opposite way. Removing just one of them would leave
    // the aircraft flying tail first.
    bank.SetLocalEulerAngles(AxisY * 180.0f);
    SceneObject& airframe = bank.AddChild("Airframe");
    airframe.SetLocalEulerAngles(AxisY * 180.0f);
    const AircraftModel model = AircraftModel::Build(airframe, id);
    AddFastShadow(object, id);
    AddHarmlessTrigger(object.AddChild(WingmanCollider), 5);
    object.Add<RigidBody>().UseGravity = false;

    // The smoke comes from the leftmost engine, and the type must have at least one exhaust.
    SceneObject& exhaust = airframe.AddChild("Exhaust", AircraftGeometry::Of(id).Exhausts.front());
    SceneObject& smoke = AircraftEffects::AddEngineSmoke(exhaust);
    auto& wingman = object.Add<Aircraft2>();
    wingman.Smoke = smoke.Get<ParticleSystem>();
    // The engine smoke arrives inactive and set to start on activation. Clearing that before
    // `SetActive(true)` leaves it active but silent until it is played; the other order would
    // start it at once.
    wingman.Smoke->PlayOnEnable = false;
    smoke.SetActive(true);
    wingman.GearsGo = {model.Gear};
    wingman.BurnSx = model.FlameLeft;
    wingman.BurnDx = model.FlameRight;
    return object.Add<TrajectoryControllerAircraft>();
}

void RegisterTrafficTemplates() {
    Scene::RegisterTemplate("Aircrafts/E767/E767R", BuildTanker);
    // Assignment evaluates its right side first, so the model and the refuelling zone exist before
    // the E767KW component is added.
    Scene::RegisterTemplate("Aircrafts/E767/E767KW",
                            [](SceneObject& root) { root.Add<E767KW>().RefuelTrigger = &BuildTanker(root); });
    Scene::RegisterTemplate("Elements/Parachute", BuildParachute);
    Scene::RegisterTemplate("Scene/TRJ00", BuildRouteMarker);
}

} // namespace torvane
