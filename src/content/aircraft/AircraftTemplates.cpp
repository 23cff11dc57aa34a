/*
 * Registers a builder for each flyable type under its template name. When a builder runs, it adds
 * the type's component to the root, has AssembleAircraft make the common parts, and passes the
 * resulting model to Equip. The overloads of Equip, chosen at compile time from the component's
 * class, hand over the parts that only some kinds have.
 */
#include "content/aircraft/AircraftTemplates.h"

#include "aircraft/types/Aircraft_C130.h"
#include "aircraft/types/PlainTypes.h"
#include "aircraft/types/SwingWingAircraft.h"
#include "aircraft/types/VerticalAircraft.h"
#include "content/aircraft/AircraftAssembly.h"
#include "content/aircraft/AircraftEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/scene/Layers.h"

namespace torvane {

namespace {

// What each kind of type has beyond the common airframe.

void Equip(Aircraft& /*aircraft*/, const AircraftModel& /*model*/) {}

// A type lands in the overload for its nearest base class; one with no special base falls back to
// the empty overload for Aircraft.
void Equip(SwingWingAircraft& aircraft, const AircraftModel& /*model*/) {
    aircraft.AileronRudder = false;
}

void Equip(VerticalAircraft& aircraft, const AircraftModel& model) {
    aircraft.VerticalEngine = model.SwivelNozzles;
    aircraft.VerticalEngineLidSx = model.DoorsLeft;
    aircraft.VerticalEngineLidDx = model.DoorsRight;
    aircraft.goFan = model.Fan;
}

void Equip(PropellerAircraft& aircraft, const AircraftModel& model) {
    aircraft.goEliche = model.Propellers;
    aircraft.goAudioTurbina->Clip = AudioClip::Load("Audio/Effects/Propeller");
}

void Equip(Aircraft_C130& aircraft, const AircraftModel& model) {
    // The cast selects the propeller overload. Without it, the call would choose this same
    // function and recurse without end.
    Equip(static_cast<PropellerAircraft&>(aircraft), model);
    SceneObject& root = aircraft.Object();
    aircraft.jatoburns = model.RocketFlames;
    for (SceneObject* flame : model.RocketFlames) {
        // The flames sit deep in the model, inactive and scaled down, so the smoke hangs on the
        // root instead and needs the place in the root's axes. The smoke at an index belongs to
        // the flame at that index.
        const Vec3 nozzle = root.InverseTransformPoint(flame->Position());
        aircraft.jatos.emplace_back(AircraftEffects::AddRocketSmoke(root, nozzle).Get<ParticleSystem>());
    }
    aircraft.AudioJATO = &AddAircraftSound(root, "Rocket");
    aircraft.AudioJATO->Loop = true;
}

template <class Type>
void Register(std::string id) {
    // The id is captured by value because the builder outlives this call.
    Scene::RegisterTemplate("Aircrafts/" + id + "/Aircraft", [id](SceneObject& root) {
        root.Layer = Layers::Aircraft;
        Type& aircraft = root.Add<Type>();
        // The model is an argument, so assembly finishes before Equip's body runs; the propeller
        // overload relies on this when it dereferences `goAudioTurbina`.
        Equip(aircraft, AssembleAircraft(aircraft, id));
    });
}

} // namespace

void RegisterAircraftTemplates() {
    Register<Aircraft_F18>("F18");
    Register<Aircraft_A6>("A6");
    Register<Aircraft_F14>("F14");
    Register<Aircraft_F4E>("F4E");
    Register<Aircraft_HAR>("HAR");
    Register<Aircraft_F35>("F35");
    Register<Aircraft_M29>("M29");
    Register<Aircraft_F16>("F16");
    Register<Aircraft_C2A>("C2A");
    Register<Aircraft_A7>("A7");
    Register<Aircraft_F22>("F22");
    Register<Aircraft_SU47>("SU47");
    Register<Aircraft_C130>("C130");
    Register<Aircraft_EF>("EF");
    Register<Aircraft_RAFALE>("RAFALE");
    Register<Aircraft_A10>("A10");
    Register<Aircraft_TORNADO>("TORNADO");
    Register<Aircraft_F104>("F104");
}

} // namespace torvane
