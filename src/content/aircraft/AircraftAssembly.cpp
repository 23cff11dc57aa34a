/*
 * Puts a complete aircraft together on the object of an existing Aircraft component. The
 * constructor of Assembly looks up the type's data, prepares its geometry and builds its model.
 * Build then loads the tuning and adds the body, undercarriage, triggers, engines, effects, sounds
 * and cameras under the same root, storing handles to many of these parts in the Aircraft on the
 * way. The Assembly lives only for that one call, and the model is what the caller gets back.
 */
#include "content/aircraft/AircraftAssembly.h"

#include "aircraft/Aircraft.h"
#include "aircraft/AircraftCamera.h"
#include "aircraft/Collisione.h"
#include "aircraft/Wheel.h"
#include "aircraft/carrier/Hook.h"
#include "aircraft/engines/Engine.h"
#include "aircraft/engines/EngineFire.h"
#include "aircraft/engines/EngineRoar.h"
#include "aircraft/engines/EnginesManager.h"
#include "aircraft/tankers/Refuel.h"
#include "content/aircraft/AircraftEffects.h"
#include "content/aircraft/model/Airframe.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/Master.h"
#include "game/scene/Layers.h"

#include <fmt/format.h>

namespace torvane {

namespace {

/// The nose tyre's sideways grip against the main tyres'. With grip in proportion to the load, the nose and the mains
/// would balance exactly in yaw, and braking, which loads the nose, would turn any swerve into a ground loop.
constexpr float NoseWheelGrip = 0.3f;
/// The tanker whose basket every probe is measured against.
constexpr std::string_view Tanker = "E767";

/// Empty where the model has fewer.
Handle<SceneObject> Nth(const AircraftModel::Parts& parts, std::size_t index) {
    return index < parts.size() ? parts[index] : nullptr;
}

/// The type's geometry; the tanker's, which the probe needs too, is built beside it.
const AircraftGeometry& GeometryOf(std::string_view id) {
    Airframe::Prepare({std::string(id), std::string(Tanker)});
    return AircraftGeometry::Of(id);
}

Collider& AddTrigger(SceneObject& object, const ColliderShape& shape) {
    auto& trigger = object.Add<Collider>(shape);
    trigger.IsTrigger = true;
    return trigger;
}

/// One aircraft while it is put together.
class Assembly {
public:
    // The id must be one that Master::FindAircraft knows, as its result is dereferenced at once.
    // Members are initialised in the order of their declaration, so root must stay declared before
    // model, which is built on it.
    Assembly(Aircraft& aircraft, std::string_view id)
        : aircraft(aircraft), root(aircraft.Object()), id(id), item(*Master::FindAircraft(id)),
          geometry(GeometryOf(id)), model(AircraftModel::Build(root, id)) {}

    AircraftModel Build() {
        // Read before the other steps, so a field that both the file and a step set ends with the
        // step's value.
        aircraft.ReadTuning(Data::Load(fmt::format("aircraft/{}/tuning.yaml", id)));
        AddBody();
        HandOverModel();
        AddUndercarriage();
        AddCrashVolumes();
        AddHookAndProbe();
        AddEngines();
        AddEffects();
        AddSounds();
        AddCameras();
        return model;
    }

private:
    // The rigid body and the wheel springs both take their mass from here; if the two differed,
    // the aircraft would not settle at the intended sag.
    float LoadedMass() const { return item.EmptyWeight + item.InternalFuel; }

    void AddBody() {
        aircraft.EmptyWeight = item.EmptyWeight;
        aircraft.CarrierTakeoffOffset = geometry.ParkedHeight;
        auto& body = root.Add<RigidBody>();
        body.Mass = LoadedMass();
        // Most of the mass lies well inside the outline.
        body.InertiaBox = geometry.Extent.Size() * Vec3(0.6f, 0.6f, 0.8f);
        root.AddChild("centerofmass");
    }

    void HandOverModel() {
        aircraft.goModel = model.Root;
        aircraft.goModelDestroyed = &BuildWreck(root, id);
        aircraft.MainMaterial = model.MainMaterial;
        aircraft.goExternalTanks = model.Tanks;
        aircraft.AileronRudder = model.HasTailerons;
        aircraft.goAileronLeft = model.AileronLeft;
        aircraft.goAileronRight = model.AileronRight;
        // A model with one fin leaves goRudderb empty, and a third fin would be ignored.
        aircraft.goRudder = Nth(model.Rudders, 0);
        aircraft.goRudderb = Nth(model.Rudders, 1);
        aircraft.goRudderV = model.TailplaneLeft;
        aircraft.goRudderVb = model.TailplaneRight;
        aircraft.goSpoilersx = model.AirBrakes;
        aircraft.goFlaps = model.Flaps;
        aircraft.goSlats = model.Slats;
        aircraft.goWingSx = model.WingLeft;
        aircraft.goWingDx = model.WingRight;
        aircraft.goEngines = model.EngineGlows;
        aircraft.goBurnSx = model.FlameLeft;
        aircraft.goBurnDx = model.FlameRight;
    }

    /// Each spring is matched to the share of the weight that its wheel carries, so that the aircraft parks level.
    void AddUndercarriage() {
        // The left wheel stands for both mains, so its z counts twice, on the footing that the
        // right one mirrors it.
        float mainsAt = 2 * geometry.LeftWheel.Contact.z;
        for (const AircraftGeometry::Wheel& wheel : geometry.ExtraWheels) mainsAt += wheel.Contact.z;
        const float mains = 2 + static_cast<float>(geometry.ExtraWheels.size());
        mainsAt /= mains;
        // Balances the moments about the object's origin, with the nose wheel ahead at positive z
        // and the mains behind. Mains at -0.6 and a nose wheel at 5.4 give -0.6 / -6 = 0.1 for the
        // nose and 0.45 for each of two mains. The floor of 0.08 keeps the nose spring from
        // becoming very weak when the mains sit almost under the origin.
        const float noseShare = std::max(0.08f, mainsAt / (mainsAt - geometry.NoseWheel.Contact.z));
        const float mainShare = (1 - noseShare) / mains;

        // The nose wheel and both mains get colliders of the nose wheel's radius, while AddWheel
        // still gives each Wheel component its own radius.
        const float radius = geometry.NoseWheel.Radius;
        aircraft.goWheelFront = &AddWheel("WheelFront", geometry.NoseWheel, model.NoseWheel, radius, noseShare);
        aircraft.goWheelFront->Get<WheelCollider>()->SidewaysGrip = NoseWheelGrip;
        aircraft.goWheelLeft = &AddWheel("WheelLeft", geometry.LeftWheel, model.LeftWheel, radius, mainShare);
        aircraft.goWheelRight = &AddWheel("WheelRight", geometry.RightWheel, model.RightWheel, radius, mainShare);
        // The geometry and the model must list the extra wheels in the same order, since one index
        // picks from both.
        for (std::size_t i = 0; i < geometry.ExtraWheels.size(); ++i)
            aircraft.goWheelAux.emplace_back(&AddWheel("WheelAux", geometry.ExtraWheels[i], model.ExtraWheels[i],
                                                       Aircraft::AuxWheelRadius, mainShare));
        for (SceneObject* wheel : {aircraft.goWheelLeft, aircraft.goWheelRight})
            AircraftEffects::AddWheelSmoke(*wheel, radius + Aircraft::SuspensionTravel);

        aircraft.goWheelMeshFront = model.NoseWheel.Strut;
        aircraft.goLandingMeshesOn = {model.Gear};
        aircraft.goGroundCollision = {model.NoseWheel.Strut, model.RightWheel.Strut};
    }

    SceneObject& AddWheel(std::string_view name, const AircraftGeometry::Wheel& place, const AircraftModel::Wheel& part,
                          float radius, float share) {
        constexpr float DampingRatio = 1.1f;
        // The object sits above the contact point by the radius and the full suspension travel,
        // the same distance that AddUndercarriage passes on for the tyre smoke.
        SceneObject& object = root.AddChild(name, place.Contact + AxisY * (radius + Aircraft::SuspensionTravel));
        const float mass = LoadedMass() * share;
        auto& collider = object.Add<WheelCollider>();
        collider.Radius = radius;
        collider.SuspensionDistance = Aircraft::SuspensionTravel;
        // The spring carries its share of the weight at a compression of WheelSag: if that were
        // 0.1 m, 1000 kg under 9.81 m/s² would need 98100 N/m. Gravity points down and its y is
        // negative, hence the minus.
        collider.Spring = mass * -Physics::Gravity.y / AircraftGeometry::WheelSag;
        // Twice the damping ratio times the root of spring times mass, about 21800 for the same
        // figures. A ratio above 1 lets the strut settle without bouncing. Spring must be set
        // first, as it is read here.
        collider.Damper = 2 * DampingRatio * std::sqrt(collider.Spring * mass);

        auto& wheel = object.Add<Wheel>();
        wheel.WheelMesh = part.Strut;
        wheel.WheelRMesh = part.Tyre;
        wheel.WheelRadius = place.Radius;
        return object;
    }

    // The first crash box must be the fuselage. The solid box added at the end is 0.4 smaller on
    // each axis, so it lies 0.2 inside the trigger on every side.
    void AddCrashVolumes() {
        const Bounds& fuselage = geometry.CrashBoxes.front();
        // Taken by reference, because the fuselage is recognised by its address and a copy would
        // never match.
        for (const Bounds& box : geometry.CrashBoxes) {
            SceneObject& volume = root.AddChild(&box == &fuselage ? "FuseTrigger" : "AirframeTrigger", box.Center());
            AddTrigger(volume, BoxShape{box.Size()});
            volume.Add<Collisione>().TracksZones = &box == &fuselage;
        }
        // What a wreck rests on. It lies inside the trigger, which must be touched first.
        root.AddChild("FuseCollider", fuselage.Center()).Add<Collider>(BoxShape{fuselage.Size() - 0.4f});
    }

    void AddHookAndProbe() {
        aircraft.goHook = model.Hook;
        aircraft.Wire = model.HookTip;
        aircraft.AngleHook = AircraftGeometry::HookAngle;
        // A type without a hook tip gets neither the trigger nor the Hook.
        if (geometry.HookTip) {
            // Tall, so that it reaches the deck whatever the pitch.
            SceneObject& hook = root.AddChild("HookTrigger", *geometry.HookTip);
            AddTrigger(hook, BoxShape{{0.5f, 2, 0.5f}});
            hook.Add<Hook>();
        }

        SceneObject& probe = root.AddChild("ProbeTrigger", geometry.ProbeTip);
        // The trigger starts disabled, so the probe meets nothing until something enables it.
        AddTrigger(probe, SphereShape{1}).SetEnabled(false);
        probe.Add<Refuel>();
        aircraft.goRefuels = {&probe, model.Probe};
        // Where the receiver's origin must be, seen from the tanker's, for tip and basket to meet
        // while both point the same way: basket (0, -5, -30) less tip (1, 1, 6) gives (-1, -6,
        // -36), and adding the tip returns the basket.
        aircraft.RefuelOffset = AircraftGeometry::Of(Tanker).Basket - geometry.ProbeTip;
    }

    void AddEngines() {
        SceneObject& bay = root.AddChild("Engines");
        for (Vec3 exhaust : geometry.Exhausts) {
            SceneObject& object = bay.AddChild("Engine", exhaust);
            auto& engine = object.Add<Engine>();
            engine.fan = &object.AddChild("Fan");
            // An exhaust exactly on the centreline gets 0 and the others the sign of their side,
            // so x = -0.9 gives -1.
            engine.balanceFactor = exhaust.x == 0 ? 0 : Sign(exhaust.x);
            AircraftEffects::AddEngineFire(object).Add<EngineFire>();
            AircraftEffects::AddEngineSmoke(object);
        }
        aircraft.goEngineManager = &bay.Add<EnginesManager>();
    }

    void AddEffects() {
        aircraft.wingSxTrailRenderer = &AircraftEffects::AddVapourTrail(*model.WingTipLeft);
        aircraft.wingDxTrailRenderer = &AircraftEffects::AddVapourTrail(*model.WingTipRight);
        aircraft.goSmokeLaunch =
            AircraftEffects::AddLaunchSteam(root, geometry.NoseWheel.Contact).Get<ParticleSystem>();
        SceneObject& splash = AircraftEffects::AddSplash(root);
        // Added directly and not through AddAircraftSound, so it does not get the Spatial and
        // MinDistance settings made there.
        splash.Add<AudioSource>("Audio/Effects/Splash");
        aircraft.goSplash = splash.Get<ParticleSystem>();
        AircraftEffects::AddFlightEffects(root, id, item.Vertical);
    }

    AudioSource* Sound(std::string_view clip) { return &AddAircraftSound(root, clip); }

    AudioSource* Loop(std::string_view clip) {
        AudioSource* sound = Sound(clip);
        sound->Loop = true;
        return sound;
    }

    // Plays from the moment it is enabled and loops from then on; at volume 0 it runs unheard, so
    // raising the volume is enough to bring it in.
    AudioSource* Running(std::string_view clip, float volume) {
        AudioSource* sound = Loop(clip);
        sound->PlayOnEnable = true;
        sound->Volume = volume;
        return sound;
    }

    void AddSounds() {
        aircraft.goAudioTurbina = Running("Turbine", 1);
        aircraft.goAudioGear = Sound("Gear");
        aircraft.goAudioFlaps = Loop("Flaps");
        aircraft.goAudioSkid = Sound("Skid");
        aircraft.goAudioWire = Sound("Wire");
        aircraft.goAudioCrash = Sound("Crash");
        aircraft.goAudioExplosion = Sound("Explosion");
        aircraft.goAudioAlarm = Loop("StallAlarm");
        aircraft.goAudioAlarm2 = Sound("AltitudeAlarm");

        auto& roar = root.Add<EngineRoar>();
        roar.Wind = Running("Wind", 0);
        // A model without a right flame gets no afterburner sound, and the field keeps its
        // default.
        if (model.FlameRight) roar.Afterburner = Running("Afterburner", 0);
    }

    void AddCameras() {
        SceneObject& eye = root.AddChild("Eye", geometry.Eye).AddChild("CockpitCamera");
        eye.Add<Camera>().Layers = ~MaskOf(Layers::Interface, Layers::Cockpit, Layers::Map, Layers::Aircraft);
        eye.Add<AudioListener>();
        // AddChild returns the new child, so this switches off the CockpitCamera below Eye, and
        // its camera and listener with it.
        eye.SetActive(false);

        // A mount is a pose and a field of view; no Camera is added to it here.
        for (const AircraftGeometry::CameraMount& mount : geometry.Cameras) {
            SceneObject& object = root.AddChild("CameraMount", mount.Position);
            object.SetLocalRotation(mount.Rotation);
            object.Add<AircraftCamera>().FieldOfView = mount.FieldOfView;
        }
    }

    Aircraft& aircraft;
    SceneObject& root;
    std::string_view id;
    const AircraftItem& item;
    const AircraftGeometry& geometry;
    AircraftModel model;
};

} // namespace

AircraftModel AssembleAircraft(Aircraft& aircraft, std::string_view id) {
    return Assembly(aircraft, id).Build();
}

AudioSource& AddAircraftSound(SceneObject& aircraft, std::string_view clip) {
    // The clip names both the child and the file: Gear becomes a child called Gear that plays
    // Audio/Effects/Gear.
    auto& sound = aircraft.AddChild(clip).Add<AudioSource>(fmt::format("Audio/Effects/{}", clip));
    sound.Spatial = true;
    sound.MinDistance = 60;
    return sound;
}

} // namespace torvane
