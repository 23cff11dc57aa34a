/*
 * Builds the step lists of six missions, mostly from the helpers in Level_Mission and Legs.
 * OnCreate runs the base set-up first and then adds the steps in the order in which they are
 * flown, chaining targets, ranges, height limits and message keys onto them. Where a wingman
 * leads, handlers registered with Listen act on the follow step while it is being flown: one
 * completes it, another gives it a height limit.
 */
#include "levels/missions/CanyonMissions.h"

#include "aircraft/Aircraft.h"
#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "cockpit/GUIMessage.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/LandingSteps.h"
#include "levels/steps/Legs.h"

namespace torvane {

void Level2_Mission01::OnCreate() {
    // Holds on the follow and film steps only; the legs back to ARP1 are added without it.
    constexpr float Ceiling = 660;

    Level::OnCreate();
    // An aircraft with both CarrierEnabled and Vertical set gets the deck run, because
    // LeaveCarrier takes the catapult only when this is true.
    const bool catapult = AircraftItem->CarrierEnabled && !AircraftItem->Vertical;
    LeaveCarrier(catapult).Target("RED2", F182).Says("msg_level2mission01_01");
    FollowWingman(3000).Below(Ceiling).Says("msg_level2mission01_02");
    Film("PLT", 2000).Below(Ceiling).Briefing("msg_level2mission01_03");
    Legs::HeadFor(*this, "ARP1");
    Legs::Land(*this, "ARP1");

    Wingman().SetPosition(ActiveAircraft->goCarrierShip, {15.61f, 22.47f, 70}, {0, -5, 0});
    // ReleaseWingmanSoon has already set the wingman's next target when this runs, so only the
    // launch is left to do.
    ReleaseWingmanSoon([this] { Wingman().SetLaunch(100); });
    Listen("FollowCompleted", [this] { FollowCompleted(); });
}

void Level2_Mission02::OnCreate() {
    Level::OnCreate();
    TakeOffBehindWingman({-3890.643f, 96.1f, 18914}).Says("msg_level2mission02_01");
    FollowWingman(3000).Says("msg_level2mission02_02");
    Legs::HeadFor(*this, "ARP2");
    Legs::Land(*this, "ARP2");
    Listen("FollowCompleted", [this] { FollowCompleted(); });
    Listen("StartAltitude", [this] { StartAltitude(); });
}

// The limit goes onto whatever step is current, so the message counts only during the follow step.
// Without the test a late message would put the radar ceiling on the leg home or the landing.
void Level2_Mission02::StartAltitude() {
    if (!IsFollowing()) return;
    GUIMessage->DisplayMessage(Localization::Get("msg_level2mission02_03"), 8);
    CurrentStep->Below(RadarFloor);
}

void Level2_Mission03::OnCreate() {
    Level::OnCreate();
    Legs::TakeOff(*this, "ARP2").Calls("takeoffairbase");
    AddStep<LevelStep_FlyTo>().Target("WP1").Within(5000).Says("msg_level2mission03_01").Calls("flynextwaypoint");
    // Film has given the step only the name; this second Target call hands it the scene object
    // itself.
    Film("CHP", 1000).Target("", Scene::Find("CHP")).Orders("msg_level2mission03_02");
    Legs::HeadFor(*this, Legs::Carrier);
    Legs::Land(*this, Legs::Carrier);
}

void Level2_Mission04::OnCreate() {
    Level::OnCreate();
    Legs::TakeOff(*this, "ARP1").Calls("takeoffairbase");
    LevelStep& toBridge = AddStep<LevelStep_FlyTo>().Target("BRD2").Within(6000);
    toBridge.Briefing("msg_level2mission04_01").Says("msg_level2mission04_02").Calls("flytotarget");
    AddStep<LevelStep_LandingNear>().Target("JP1").Within(200).Orders("msg_level2mission04_03");
}

void Level2_Mission05::OnCreate() {
    Level::OnCreate();
    LevelStep& departure = Legs::TakeOffAlong(*this, Object()).Target("", Object().FindDescendant("TakeoffTag"));
    departure.Orders("msg_level2mission05_01").Calls("takeoffairbase");
    // Asks for 20 seconds in place of the default 10.
    DiveUnderRadar("ARP1", 20);
    Legs::HeadFor(*this, "ARP1").Below(RadarFloor);
    Legs::Land(*this, "ARP1");
}

void Level2_Mission06::OnCreate() {
    Level::OnCreate();
    // WR is dereferenced here, so it has to be set before the level is created.
    Legs::Refuel(*this, *WR);
    Legs::HeadFor(*this, "ARP1");
    Legs::Land(*this, "ARP1");
    StartLowOnFuel(1500);
}

} // namespace torvane
