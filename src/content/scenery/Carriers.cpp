/*
 * Turns an entry of the catalogue into a working carrier. The registered template loads the entry
 * when it is built, lays out a plan from it, has the model made as a child of the root, and then
 * fits that model out from the same plan. What moves the ship along its route sits on the root,
 * while the swell, catapults, wires, markers and cameras sit on the ship beneath it. So places
 * taken from the plan are in the ship's space and serve as local positions without conversion. The
 * model must come first, because all the fittings hang on it.
 */
#include "content/scenery/Carriers.h"

#include "aircraft/carrier/Carrier.h"
#include "aircraft/carrier/CarrierCatapultTrigger.h"
#include "aircraft/carrier/CarrierWire.h"
#include "aircraft/carrier/RollioBeccheggio.h"
#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "aircraft/traffic/TrajectoryTrigger.h"
#include "content/aircraft/TrafficTemplates.h"
#include "content/scenery/CarrierPlan.h"
#include "content/scenery/Fixtures.h"
#include "content/scenery/Markings.h"
#include "content/scenery/Props.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "navigation/TargetTag.h"

#include <fmt/format.h>

namespace torvane {

namespace {

using namespace Fixtures;

constexpr std::string_view Catalogue = "scenery/carriers.yaml";

// `number` counts from 1, as the wire's name and WireNumber do, so wire 1 is plan.Wires[0] and 0
// is not allowed.
void AddWire(SceneObject& ship, const CarrierPlan& plan, int number) {
    constexpr float Lift = 0.12f, CatchHeight = 3;
    // Two metres beyond the landing area on either side: a width of 26 gives a span of 30, with
    // the ends at -15 and 15.
    const float span = plan.LandingWidth + 4;
    SceneObject& object = AddTrigger(ship, fmt::format("cavo{}", number), plan.OnLandingLine(plan.Wires[number - 1]),
                                     BoxShape{{span, CatchHeight, 1}});
    // Turns the long x side of the box across the landing line. The wire's ends are children of
    // this object, so they turn with it.
    object.SetLocalEulerAngles({0, plan.LandingAngle, 0});
    object.Add<RigidBody>().IsKinematic = true;

    auto& line = object.Add<LineRenderer>();
    line.StartWidth = line.EndWidth = 0.13f;
    line.StartColor = line.EndColor = Color::Grey(0.08f);

    auto& wire = object.Add<CarrierWire>();
    wire.WireNumber = number;
    wire.WireEndA = &object.AddChild("WireEndA", {-span / 2, Lift, 0});
    wire.WireEndB = &object.AddChild("WireEndB", {span / 2, Lift, 0});
}

/// Wisps that rise from the slot after a shot and blow aft.
ParticleSystem& AddSteam(SceneObject& ship, const CarrierPlan::Catapult& catapult) {
    // Turning +z by the catapult's angle gives the direction of the shot. With an angle of 0 and a
    // track of 90, the middle is 45 m ahead of the spot.
    const Vec3 middle = catapult.Spot + AngleAxis(catapult.Angle, AxisY) * AxisZ * (catapult.Track / 2);
    SceneObject& slot = ship.AddChild("Steam", middle + AxisY * 0.4f);
    // The quarter turn about x lays the emitter's y axis along the slot, which is why the track's
    // length is the second side of the box below.
    slot.SetLocalEulerAngles({-90, catapult.Angle, 0});
    return slot.Add<ParticleSystem>(ParticleStyle{.Loop = false,
                                                  .Duration = 6,
                                                  .Rate = 36,
                                                  .Box = {0.3f, catapult.Track, 0},
                                                  .Speed = {0.4f, 1.2f},
                                                  .InheritVelocity = 0.6f,
                                                  .Lifetime = {1.2f, 2.4f},
                                                  .Size = {0.8f, 1.4f},
                                                  .Growth = 3,
                                                  .Spin = {-40, 40},
                                                  .StartColor = Color::Grey(1, 0.35f)});
}

/// A green box with chevrons, which shows the pilot where to taxi.
SceneObject& AddIndicator(SceneObject& zone, Vec2 size) {
    constexpr Color Green = Color::Hex(0x50FF90, 0.85f);
    const Vec2 half = size / 2.0f;
    Markings sign;
    // The outline starts and ends halfway along the rear side, so its two ends meet on a straight
    // run and not at a corner.
    sign.Stroke({{{0, -half.y}, -half, {-half.x, half.y}, half, {half.x, -half.y}, {0, -half.y}}}, 0.5f, Green);
    // Each tip is 3 m ahead of its arms, towards the zone's +z, which is the way of the shot. The
    // chevron at 4 runs from 2.5 to 5.5.
    for (float z : {-4, 0, 4}) sign.Stroke({{{-3, z - 1.5f}, {0, z + 1.5f}, {3, z - 1.5f}}}, 0.8f, Green);
    SceneObject& indicator = zone.AddChild("Indicator", AxisY * 0.06f);
    indicator.Add<MeshRenderer>(sign.Geometry, Material::Translucent("UnlitFog", Blend::Alpha));
    return indicator;
}

// The count before the push is the new catapult's index, and the same index picks its particle
// list and is what its trigger reports, so the three must stay in step. CarrierShip has to be set
// before this is called.
void AddCatapult(Carrier& carrier, const CarrierPlan::Catapult& catapult) {
    constexpr Vec3 ZoneSize{11, 12, 16};
    SceneObject& ship = *carrier.CarrierShip;
    const std::size_t index = carrier.CarrierCatapults.size();
    carrier.CarrierCatapults.push_back({catapult.Spot, catapult.Angle});
    carrier.LaunchParticleSystems.at(index).emplace_back(&AddSteam(ship, catapult));

    SceneObject& zone = AddTrigger(ship, fmt::format("Catapult{}", index), catapult.Spot, BoxShape{ZoneSize});
    zone.SetLocalEulerAngles({0, catapult.Angle, 0});
    auto& trigger = zone.Add<CarrierCatapultTrigger>();
    trigger.CarrierCatapultIndex = int(index);
    trigger.Indicator = &AddIndicator(zone, Horizontal(ZoneSize));
}

// Called once for each end of the catapult list, so that the two sounds come from different places
// on a ship with several catapults.
AudioSource& AddLaunchSound(SceneObject& ship, Vec3 at) {
    auto& sound = ship.AddChild("LaunchAudio", at).Add<AudioSource>("Audio/Effects/Catapult");
    sound.Spatial = true;
    sound.MinDistance = 150;
    return sound;
}

/// The end of an escorted wingman's route: he touches down, slows as if on a wire, and is parked.
void AddWingmanRollOut(SceneObject& ship, const CarrierPlan& plan) {
    constexpr float RollOut = 85;
    // The trailing `auto&` matters: with plain deduction the lambda would return by value, and the
    // settings made below would not reach the component in the scene. Places are counted from the
    // touchdown point, so with Touchdown at 60 the two points lie at 60 and 145 along the landing
    // line.
    const auto addPoint = [&](std::string_view name, float along, std::string_view message) -> auto& {
        const Vec3 at = plan.OnLandingLine(plan.Touchdown + along) + AxisY * StandingHeight;
        SceneObject& object = AddTrigger(ship, name, at, SphereShape{1});
        object.Get<Collider>()->MeetsTriggersOnly = true;
        auto& point = object.Add<TrajectoryTriggerAircraft2>();
        point.TriggerColliderName = WingmanCollider;
        point.Message = message;
        return point;
    };
    auto& touchdown = addPoint("TRJCAR", 0, "FollowCompleted");
    touchdown.NextTarget = &addPoint("TRJPARK", RollOut, "F182Carrier").Object();
    touchdown.OverridesSpeed = true;
    touchdown.TargetSpeed = 22;
    touchdown.SpeedFactor = 1.2f;
    touchdown.RotationSpeed = 12;
}

// Mass is given in tonnes and stored a thousand times larger: 90000 becomes 90 million. The
// variations follow from the angles, so a roll of 1.5 varies by 0.3 and a pitch of 0.6 by 0.2.
void SetSailing(SceneObject& root, SceneObject& ship, const Data& data) {
    auto& body = root.Add<RigidBody>();
    body.IsUnstoppable = true;
    body.UseGravity = false;
    body.Mass = data["Tonnes"].As<float>() * 1000;
    data["Speed"].ReadInto(root.Add<TrajectoryControllerSimple>().TargetSpeed);
    // A child of the root and not of the ship, so it stays apart from the object that carries the
    // swell.
    AddTrigger(root, CarrierRouteCollider, AxisY * 5.0f, SphereShape{2});

    auto& swell = ship.Add<RollioBeccheggio>();
    swell.RollAngle = data["Roll"].As<float>();
    swell.RollAngleVariation = swell.RollAngle / 5;
    swell.RollTimeVariation = 1;
    swell.BeccAngle = data["Pitch"].As<float>();
    swell.BeccAngleVariation = swell.BeccAngle / 3;
}

// This plan and the one inside BuildCarrierModel are made separately from the same entry. Both
// must use the same name, or the fittings would not match the deck.
void BuildCarrier(SceneObject& root, std::string_view name) {
    const Data data = Data::Load(Catalogue)[name];
    const CarrierPlan plan(data);
    SceneObject& ship = BuildCarrierModel(root, name);
    SetSailing(root, ship, data);

    auto& carrier = root.Add<Carrier>();
    // Must precede the catapults, since AddCatapult reaches the ship through this pointer.
    carrier.CarrierShip = &ship;
    carrier.TaxiPosition = plan.OnDeck(data["Taxi"].As<Vec2>());
    for (const CarrierPlan::Catapult& catapult : plan.Catapults) AddCatapult(carrier, catapult);
    // The plan needs at least one catapult, as front() and back() of an empty list are undefined.
    // With a single one, both sounds are at the same spot.
    carrier.LaunchAudio = &AddLaunchSound(ship, plan.Catapults.front().Spot);
    carrier.LaunchAudio2 = &AddLaunchSound(ship, plan.Catapults.back().Spot);
    for (int number = 1; number <= int(plan.Wires.size()); ++number) AddWire(ship, plan, number);

    constexpr float Margin = 20;
    const Bounds deck = plan.DeckBounds();
    // The margin counts on both sides: a deck of 76 by 330 gets a zone of 116 by 370.
    AddZone(ship, "over_ponte", deck.Center(), Horizontal(deck.Size()) + 2 * Margin);
    ship.Add<TargetTag>("CAR", true);
    AddApproachMarker(ship, "CAR", plan.OnLandingLine(plan.Touchdown), plan.LandingAngle, 0);
    AddWingmanRollOut(ship, plan);
    AddReplayCameras(ship, data["Cameras"]);
}

} // namespace

SceneObject& BuildCarrierModel(SceneObject& parent, std::string_view name) {
    return CarrierPlan(Data::Load(Catalogue)[name]).BuildShip(parent);
}

void PrepareCarriers() {
    for (const auto& [name, ship] : Data::Load(Catalogue).Entries()) {
        Props fittings;
        fittings.Add(ship["Fittings"]);
        fittings.PrepareParked();
    }
}

void RegisterCarriers() {
    for (const auto& entry : Data::Load(Catalogue).Entries()) {
        // The name is copied into the lambda because the template is built later, when the loop's
        // entry is gone. The ship's data is loaded again at that time.
        Scene::RegisterTemplate("Carriers/" + entry.first,
                                [name = entry.first](SceneObject& root) { BuildCarrier(root, name); });
    }
}

} // namespace torvane
