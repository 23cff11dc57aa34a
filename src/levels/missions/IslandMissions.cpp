/*
 * Builds the step lists of six flights that start from a carrier or an airbase, some with a
 * formation leg or a filming run on the way. OnCreate runs the base set-up and then adds the steps
 * in flying order. Two of the missions follow a wingman and listen for named messages, which end
 * the follow step, park him on the carrier or drain the player's tank.
 */
#include "levels/missions/IslandMissions.h"

#include "aircraft/Aircraft.h"
#include "aircraft/traffic/TrajectoryTrigger.h"
#include "cockpit/AudioRadio.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/Legs.h"

namespace torvane {

namespace {

constexpr Vec3 WingmanStart{1287, 156.7f, 14959};

} // namespace

void Level1_Mission01::OnCreate() {
    Level::OnCreate();
    LevelStep& departure = LeaveCarrier(AircraftItem->CarrierEnabled);
    // Only the catapult departure is aimed at ARP1; after a deck run the step keeps what
    // Legs::TakeOffFromDeck gave it.
    if (AircraftItem->CarrierEnabled) departure.Target("ARP1");
    Legs::FlyTo(*this, "ARP1").Within(8000);
    Legs::Land(*this, "ARP1").Says("msg_landonairbase");
}

void Level1_Mission02::OnCreate() {
    Level::OnCreate();
    TakeOffBehindWingman(WingmanStart).Says("msg_level1mission02_01");
    FollowWingman(4000).Says("msg_level1mission02_02");
    Legs::HeadFor(*this, "ARP1").Says("msg_level1mission02_03");
    Legs::Land(*this, "ARP1");

    // The last stretch of the wingman's route sails with the carrier.
    const Handle<SceneObject> lastPoint = Scene::Find("level1Mission02(Clone)/Trajectory/TRJ260");
    lastPoint->Get<TrajectoryTrigger>()->NextTarget = Scene::Find("Carrier/CAR/TRJCAR");
    Listen("FollowCompleted", [this] { FollowCompleted(); });
    Listen("F182Carrier", [this] { ParkWingman(); });
}

// The parent is set first, because the local angles are then relative to the carrier. Pitch and
// roll go to zero and the yaw stays, so {4, 92, 3} becomes {0, 92, 0}. A kinematic body is no
// longer moved by forces, which lets him ride along with the ship.
void Level1_Mission02::ParkWingman() {
    F182->SetParent(ActiveAircraft->goCarrierShip);
    F182->SetLocalEulerAngles({0, F182->LocalEulerAngles().y, 0});
    F182->Get<RigidBody>()->IsKinematic = true;
}

void Level1_Mission03::OnCreate() {
    Level::OnCreate();
    Legs::TakeOff(*this, "ARP1").Calls("takeoffairbase");
    Legs::FlyToAndLand(*this, Legs::Carrier);
}

void Level1_Mission04::OnCreate() {
    Level::OnCreate();
    LevelStep& departure = LeaveCarrier(AircraftItem->CarrierEnabled).Target("OIL");
    if (AircraftItem->CarrierEnabled) departure.Says("msg_clearedtakeoff");
    SneakUpAndFilm("OIL", "msg_level1mission04_01");
    // SneakUpAndFilm has added three low steps, and this leg keeps the same ceiling; only the
    // landing is added without it.
    Legs::HeadFor(*this, "ARP1").Below(RadarFloor);
    Legs::Land(*this, "ARP1");
}

void Level1_Mission05::OnCreate() {
    Level::OnCreate();
    Legs::TakeOff(*this, "ARP1").Target("PRT").Says("msg_clearedtakeoff").Calls("takeoffairbase");
    SneakUpAndFilm("PRT", "msg_level1mission05_01");
    Legs::HeadFor(*this, Legs::Carrier).Below(RadarFloor);
    Legs::Land(*this, Legs::Carrier);
}

void Level1_Mission06::OnCreate() {
    Level::OnCreate();
    TakeOffBehindWingman(WingmanStart).Says("msg_clearedtakeoff");
    FollowWingman(3000);
    // This has to stay the last step added, since LoseFuel puts its briefing on Steps.back().
    AddStep<LevelStep_Landing>().Target("").Says("msg_level1mission06_02");
    Listen("failure", [this] { LoseFuel(); });
}

// std::exchange sets the flag and returns its old value, so a repeated message changes nothing.
// The fuel is set before the gauges are refreshed. FollowCompleted ends the formation leg only if
// that is the current step.
void Level1_Mission06::LoseFuel() {
    if (std::exchange(didfailure, true)) return;
    ActiveAircraft->FuelLeft = -1;
    FollowCompleted();
    Steps.back()->Briefing("msg_level1mission06_01");
    RefreshFuelGauges();
    Radio->AddAudioMessage("failure");
}

} // namespace torvane
