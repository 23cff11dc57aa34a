/*
 * Turns entries of "levels/levels.yaml" into scene templates, one for each level name, and adds
 * the two marker templates. Registering reads no data: the file is loaded each time a level is
 * built. A build finds the entry by name, passes the hold targets to the active StateManager, adds
 * the level's behaviour to the root, then fills its start fields and lets the matching Equip
 * overload add what that kind of level needs.
 */
#include "content/levels/LevelTemplates.h"

#include "aircraft/AircraftState.h"
#include "aircraft/StateManager.h"
#include "content/levels/LevelProps.h"
#include "engine/scene/Scene.h"
#include "levels/challenges/ScoredChallenges.h"
#include "levels/challenges/TimedChallenges.h"
#include "levels/competition/Level_LandingCompetition.h"
#include "levels/freeflights/FreeFlights.h"
#include "levels/lessons/Lessons.h"
#include "levels/missions/CanyonMissions.h"
#include "levels/missions/IslandMissions.h"

#include <fmt/format.h>

namespace torvane {

namespace {

void ReadStart(Level& level, const Data& data) {
    // Without "At" the three coordinates and RandomStart stay as the level had them, so an entry
    // turns the random start off only by giving a position.
    if (const Data at = data["At"]) {
        const Vec3 start = at.As<Vec3>();
        level.StartX = start.x;
        level.StartY = start.y;
        level.StartZ = start.z;
        level.RandomStart = false;
    }
    // Works like "At", for the carrier: a given point also clears RandomStartCarrier.
    if (const Data point = data["CarrierPoint"]) {
        level.CarrierStartFromPoint = point.As<int>();
        level.RandomStartCarrier = false;
    }
    data["Heading"].ReadInto(level.StartRotationY);
    data["Speed"].ReadInto(level.StartSpeed);
    data["Throttle"].ReadInto(level.StartPotenza);
    data["TimeLimit"].ReadInto(level.LevelAvailableTime);
    data["StandardCarrier"].ReadInto(level.ForceStarndardCarrier);
    // Unlike the values above, a missing "GearDown" does not keep the level's own setting: the
    // gear is then set to UP.
    level.StartCarrello = data["GearDown"].Or(false) ? eGearState::DOWN : eGearState::UP;
}

// What some kinds of level have besides their start.

/// The speed and the height that the level's texts ask the pilot to hold, shown by the cockpit's target labels and the
/// tapes' pointers. A level without them keeps the snapshot's own.
void ReadHold(const Data& hold) {
    StateManager* state = StateManager::ActiveStateManager;
    // Most of a level can be built without these targets, so a missing entry or no active state
    // manager just leaves them alone.
    if (!hold || !state) return;
    hold["Speed"].ReadInto(state->TargetSpeed);
    hold["Altitude"].ReadInto(state->TargetAlt);
}

// The fallback for kinds with nothing more to read. Overload resolution picks one Equip by the
// static type, and no overload calls that of a base class, so a more specific one must itself read
// every key that its kind needs.
void Equip(Level& /*level*/, const Data& /*data*/) {}

void Equip(Level_Refuel& level, const Data& data) {
    level.WR = &AddRendezvous(level.Object(), data["Tanker"].As<Vec3>());
}

void Equip(Level_FlyOver& level, const Data& data) {
    level.TargetName = data["Sight"].As<std::string>();
}

void Equip(Level_Mission& level, const Data& data) {
    // With no "Wingman" in the entry, F182 is left untouched.
    if (const Data route = data["Wingman"]) level.F182 = &AddWingman(level.Object(), route.As<std::string>());
}

void Equip(Level2_Mission05& level, const Data& data) {
    // The level gets no pointer to this object, so its name and its place under the level are what
    // identify it.
    SceneObject& tag = level.Object().AddChild("TakeoffTag", data["TakeoffAt"].As<Vec3>());
    tag.SetLocalEulerAngles({0, data["TakeoffHeading"].As<float>(), 0});
}

void Equip(Level2_Mission06& level, const Data& data) {
    level.WR = &AddRendezvous(level.Object(), data["Tanker"].As<Vec3>());
}

void Equip(Level_RefuelChallenge& level, const Data& data) {
    // The position is stored as well as the object, and both come from the same "Tanker" value.
    level.RefuelPosition = data["Tanker"].As<Vec3>();
    level.WR = &AddRendezvous(level.Object(), level.RefuelPosition);
}

void Equip(Level_FlyNear& level, const Data& data) {
    level.targetWPT1 = &AddBalloon(level.Object(), data["Balloon"].As<Vec3>());
}

void Equip(Level_HitPoint& level, const Data& data) {
    // An entry without "Mark" keeps the level's own relativePosition.
    data["Mark"].ReadInto(level.relativePosition);
}

// One name serves as both template and data key: "flyover" becomes "Levels/flyover" and reads
// levels["flyover"]. The lambda keeps only a string_view, so the name must outlive the
// registration, as a literal does. New Equip overloads must stand above this template: one
// declared below, in the unnamed namespace, would not be found, and a base's overload could be
// taken silently.
template <class Kind>
void Register(std::string_view name) {
    Scene::RegisterTemplate(fmt::format("Levels/{}", name), [name](SceneObject& root) {
        const Data levels = Data::Load("levels/levels.yaml");
        const Data data = levels[name];
        // Checked first, so that an unknown name is reported before the state manager or the root
        // is changed.
        if (!data) data.Fail("no such level");
        // "Holds" is a key beside the levels, with its own entries by level name, so no level can
        // use that name.
        ReadHold(levels["Holds"][name]);
        data["RootName"].ReadInto(root.Name);
        Kind& level = root.Add<Kind>();
        ReadStart(level, data);
        // Comes after Add because the overloads write to the level and hang their props under its
        // object.
        Equip(level, data);
    });
}

void RegisterFreeFlights() {
    Register<Level_CarrierFinal>("carrierfinal");
    Register<Level_CarrierLanding>("carrierlanding");
    Register<Level_CarrierTakeoff>("carriertakeoff");
    Register<Level_CarrierTakeoffTaxi>("carriertakeofftaxi");
    Register<Level_AirportFinal>("airportfinal");
    Register<Level_AirportLanding>("airportlanding");
    Register<Level_AirportLanding1>("airportlanding1");
    Register<Level_AirportTakeoff>("airporttakeoff");
    Register<Level_StreetTakeoff>("streettakeoff");
    Register<Level_Refuel>("inflightrefuel");
    Register<Level_FreeFlight>("freeflight");
    Register<Level_FlyOver>("flyover");
    Register<Level_Scenario>("scenario");
}

void RegisterLessons() {
    Register<Level_Tutorial0>("tutorial0");
    Register<Level_Tutorial1>("tutorial1");
    Register<Level_Tutorial2>("tutorial2");
    Register<Level_Tutorial3>("tutorial3");
    Register<Level_Tutorial4>("tutorial4");
    Register<Level_Tutorial5>("tutorial5");
}

// Level2_Mission05 and Level2_Mission06 have Equip overloads of their own, which do not read
// "Wingman".
void RegisterMissions() {
    Register<Level1_Mission01>("level1mission01");
    Register<Level1_Mission02>("level1mission02");
    Register<Level1_Mission03>("level1mission03");
    Register<Level1_Mission04>("level1mission04");
    Register<Level1_Mission05>("level1mission05");
    Register<Level1_Mission06>("level1mission06");
    Register<Level2_Mission01>("level2mission01");
    Register<Level2_Mission02>("level2mission02");
    Register<Level2_Mission03>("level2mission03");
    Register<Level2_Mission04>("level2mission04");
    Register<Level2_Mission05>("level2mission05");
    Register<Level2_Mission06>("level2mission06");
}

void RegisterChallenges() {
    Register<Level_LandingCompetition>("landingcompetition");
    Register<Level_FastCarrierLanding>("fastcarrierlanding");
    Register<Level_SoftLanding>("softlanding");
    Register<Level_ShortLanding>("shortlanding");
    Register<Level_HitPoint>("hitpoint");
    Register<Level_TakeoffLanding>("takeofflanding");
    Register<Level_Transfert>("transfert");
    Register<Level_MaxSpeed>("maxspeed");
    Register<Level_RefuelChallenge>("refuelchallenge");
    Register<Level_VerticalLanding>("verticallanding");
    Register<Level_FlyNear>("flynear");
    Register<Level_Hangar>("hangar");
    Register<Level_TouchAndGo>("touchandgo");
}

} // namespace

// Must run before any of these templates is instantiated.
void RegisterLevels() {
    RegisterFreeFlights();
    RegisterLessons();
    RegisterMissions();
    RegisterChallenges();
    Scene::RegisterTemplate("Scene/FlyingRect", BuildFlyingRect);
    Scene::RegisterTemplate("Scene/TargetCylinder", BuildTargetCylinder);
}

} // namespace torvane
