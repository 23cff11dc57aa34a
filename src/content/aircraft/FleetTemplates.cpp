/*
 * Registers the shadow and menu model of each aircraft type, and the detailed shadow and rubble
 * that the types share. The shadows that are specific to a type are drawn from its silhouette,
 * either cast by a projector or laid on a flat plane. The menu model combines such a plane with a
 * parked model and with events that raise and bank it. AddFastShadow reuses the plane for scripted
 * aircraft.
 */
#include "content/aircraft/FleetTemplates.h"

#include "aircraft/effects/CharacterShadow.h"
#include "aircraft/effects/FastShadow.h"
#include "aircraft/effects/Rubble.h"
#include "aircraft/effects/ShadowFollow.h"
#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/model/AircraftModel.h"
#include "content/aircraft/model/Silhouette.h"
#include "engine/core/Assets.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"
#include "menus/home/AircraftMenuTanks.h"
#include "menus/home/AircraftPresentationEvent.h"

namespace torvane {

namespace {

// The projected shadows skip these layers, so they do not fall on the aircraft itself or its
// cockpit.
constexpr LayerMask Unshadowed = MaskOf(Layers::Aircraft, Layers::Cockpit);
constexpr float FullSweep = 40; // degrees

// The projector covers the silhouette's whole side, while ShadowFollow is given half: a side of 20
// m gives 20 and 10. The projector starts with the spread picture, and `Swept` stays unset for
// types with fixed wings.
void BuildShadow(SceneObject& shadow, std::string_view id) {
    auto& follow = shadow.Add<ShadowFollow>();
    follow.BlobShadowHDSize = Silhouette::Side(id) / 2;
    follow.Spread = Silhouette::Draw(id);
    if (AircraftGeometry::Of(id).HasSwingWings) follow.Swept = Silhouette::Draw(id, FullSweep);

    auto& projector = shadow.Add<Projector>();
    projector.Picture = follow.Spread;
    projector.Size = Vec2(Silhouette::Side(id));
    projector.FarClip = 200;
    projector.IgnoreLayers = Unshadowed;
}

void BuildDetailedShadow(SceneObject& object) {
    auto& shadow = object.Add<CharacterShadow>();
    shadow.castingDistance = 500;
    shadow.textureSize = 512;
    shadow.ignorelayers = Unshadowed;
}

SceneObject& AddShadowPlane(SceneObject& parent, std::string_view id) {
    const auto shade = Material::Translucent("UnlitFog", Blend::Alpha, Color::Grey(0, 0.5f));
    shade->MainTexture = Silhouette::Draw(id);
    // The offset and the small gap that the menu leaves under the plane keep it from flickering
    // against the ground it lies on.
    shade->DepthOffset = 1;
    SceneObject& plane = parent.AddChild("Shadow");
    plane.Add<MeshRenderer>(Shapes::Plane(Vec2(Silhouette::Side(id))), shade);
    return plane;
}

/// The model of the menus: parked, with its shadow on the ground, and tanks that follow the fuel chosen. At a
/// control of its scene it takes a pose of flight, off the ground with its gear up and a little bank, and back.
void BuildMenuModel(SceneObject& root, std::string_view id) {
    constexpr float Lift = 1.6f;     // metres
    constexpr Vec3 Bank{-4, 0, -14}; // degrees
    const AircraftModel model = AircraftModel::Build(root, id, AircraftModel::Stance::Parked);
    // The origin is the parked height above the ground, so with a height of 2 m the plane is at
    // -1.98, which is 2 cm clear of the ground.
    AddShadowPlane(root, id).SetLocalPosition(AxisY * (0.02f - AircraftGeometry::Of(id).ParkedHeight));
    auto& tanks = root.Add<AircraftMenuTanks>();
    tanks.AircraftID = id;
    tanks.Tanks = model.Tanks;
    // The fuel tanks are already connected; only the flight pose needs the model's root.
    if (!model.Root) return;
    SceneObject& body = *model.Root;
    auto& gear = body.Add<AircraftPresentationEvent_PlayAnimation>();
    // Build puts the animation, with its "gear" clip, on the model's root. The events move that
    // root and not its parent, so the shadow, which is a sibling, stays on the ground while the
    // aircraft rises and banks.
    gear.target = body.Get<Animation>();
    gear.clip = "gear";
    auto& lift = body.Add<AircraftPresentationEvent_Translate>();
    lift.target = body.LocalPosition() + AxisY * Lift;
    lift.velocity = 1.5f;
    auto& bank = body.Add<AircraftPresentationEvent_Rotate>();
    bank.target = Bank;
    bank.velocity = 1.2f;
}

void BuildRubble(SceneObject& piece) {
    piece.Add<MeshRenderer>(Shapes::Box({0.9f, 0.08f, 0.55f}), Material::Lit(Color::Hex(0x1e1c1a)));
    auto& body = piece.Add<RigidBody>();
    body.Drag = 0.25f;
    body.AngularVelocity = {5, 2, 3};
    auto& burning = piece.Add<DestroyRubble>();
    burning.time = 3;
    // The smoke runs while active, so it starts with the piece. DestroyRubble gets its particle
    // system to handle along with the time.
    burning.particleSistems = {AircraftEffects::AddDebrisSmoke(piece).Get<ParticleSystem>()};
}

} // namespace

void RegisterFleetTemplates() {
    Scene::RegisterTemplate("Aircrafts/Shared/BlobShadowHD", BuildDetailedShadow);
    Scene::RegisterTemplate("Aircrafts/Shared/Rubble", BuildRubble);
    for (const std::string& id : Assets::List("aircraft")) {
        // An entry without a shape is not an aircraft type and gets no templates. The builders
        // below copy the id, since the loop's string is gone by the time they run.
        if (!Assets::Exists("aircraft/" + id + "/shape.yaml")) continue;
        Scene::RegisterTemplate("Aircrafts/" + id + "/Shadow", [id](SceneObject& root) { BuildShadow(root, id); });
        Scene::RegisterTemplate("Aircrafts/" + id + "/AircraftMenu",
                                [id](SceneObject& root) { BuildMenuModel(root, id); });
    }
}

void AddFastShadow(SceneObject& aircraft, std::string_view id) {
    // The plane is added at the aircraft's origin, and the mask names the surfaces that FastShadow
    // may deal with.
    AddShadowPlane(aircraft, id).Add<FastShadow>().layerMask = MaskOf(Layers::Ground, Layers::Carrier, Layers::Water);
}

} // namespace torvane
