/*
 * Each flight sets up its level and then lists its legs, often with free flying as the last. What
 * differs is how the start is chosen. The airfield finals and the fly-over write the Start fields
 * before Level::OnCreate, while the carrier final needs the ship from the created level, so it
 * computes its start afterwards and places the aircraft again itself.
 */
#include "levels/freeflights/FreeFlights.h"

#include "aircraft/traffic/TrajectoryControllerSimple.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "levels/steps/Legs.h"

namespace torvane {

namespace {

// Puts the start on the line through the runway's take-off tag, the given distance along its
// forward axis. The half turn then points the aircraft back at the tag: a tag heading of 90 gives
// 270.
void StartOnFinal(Level& level, std::string_view airbase, float distance) {
    const SceneObject& tag = Legs::TakeoffTag(*Handle<SceneObject>(Scene::Find(airbase)));
    const Vec3 start = tag.Position() + tag.Forward() * distance;
    level.StartX = start.x;
    level.StartZ = start.z;
    level.StartRotationY = tag.EulerAngles().y + 180;
}

} // namespace

void Level_CarrierFinal::OnCreate() {
    constexpr float Astern = 5000, ToStarboard = 800, Height = 400, DeckAngle = -9;

    Level::OnCreate();
    Legs::FlyToAndLand(*this, Legs::Carrier);
    Legs::FlyFreely(*this);

    // The ship has to stand at its start before the aircraft can be placed behind it.
    ActiveCarrier->Get<TrajectoryControllerSimple>()->OnStart();
    // In the ship's own axes this is 5000 behind and 800 to the right, so the start follows the
    // ship's heading.
    const Vec3 start = ActiveCarrier->TransformPoint({ToStarboard, 0, -Astern});
    StartX = start.x;
    StartZ = start.z;
    // The ground is sampled at the new start, so StartX and StartZ must be set first.
    StartY = Height + GroundHeight(StartX, StartZ);
    StartRotationY = ActiveCarrier->EulerAngles().y + DeckAngle;
    PlaceAircraft();
}

void Level_CarrierLanding::OnCreate() {
    Level::OnCreate();
    Legs::FlyToAndLand(*this, Legs::Carrier);
    Legs::FlyFreely(*this);
}

void Level_CarrierTakeoff::OnCreate() {
    Level::OnCreate();
    Legs::TakeOff(*this, Legs::Carrier);
    Legs::FlyFreely(*this).Target(Legs::Carrier, ActiveCarrier);
}

void Level_CarrierTakeoffTaxi::OnCreate() {
    Level::OnCreate();
    Legs::TakeOffFromDeck(*this);
    Legs::FlyFreely(*this).Target(Legs::Carrier, ActiveCarrier);
}

void Level_AirportFinal::OnCreate() {
    const std::string airbase = Legs::DrawAirbase();
    // The airbase is drawn before the level is created because the start depends on it; the same
    // name then serves for the landing leg.
    StartOnFinal(*this, airbase, 6500);
    Level::OnCreate();
    Legs::FlyToAndLand(*this, airbase);
    Legs::FlyFreely(*this);
}

void Level_AirportLanding::OnCreate() {
    Level::OnCreate();
    Legs::FlyToAndLand(*this, Legs::DrawAirbase());
    Legs::FlyFreely(*this);
}

void Level_AirportLanding1::OnCreate() {
    StartOnFinal(*this, "ARP1", 2500);
    Level::OnCreate();
    Legs::FlyFreely(*this);
}

void Level_AirportTakeoff::OnCreate() {
    Level::OnCreate();
    const std::string airbase = Legs::DrawAirbase();
    Legs::TakeOff(*this, airbase);
    Legs::FlyFreely(*this).Target(airbase);
}

void Level_StreetTakeoff::OnCreate() {
    Level::OnCreate();
    const Handle<SceneObject> street = Scene::Find("Street");
    Legs::TakeOffAlong(*this, *street).Target("ARP1", street).Orders("msg_takeoff");
    Legs::FlyFreely(*this).Target("");
}

void Level_Refuel::OnCreate() {
    constexpr int Spread = 4000;

    Level::OnCreate();
    const std::string airbase = Legs::DrawAirbase();
    const int x = Random::Range(-Spread, Spread), z = Random::Range(-Spread, Spread);
    // Only the horizontal position is drawn; the rendezvous keeps the height it has in the scene.
    WR->SetPosition({x, WR->Position().y, z});
    Legs::Refuel(*this, *WR);
    Legs::HeadFor(*this, airbase);
    Legs::Land(*this, airbase);
    StartLowOnFuel(3300);
}

void Level_FreeFlight::OnCreate() {
    Level::OnCreate();
    Legs::FlyFreely(*this);
}

void Level_FlyOver::OnCreate() {
    constexpr int Spread = 8000;

    // Without a name, or when no such object is found, the Start fields stay as they were and the
    // flight has no sight to head for.
    SceneObject* sight = TargetName.empty() ? nullptr : Scene::Find(TargetName);
    if (sight) {
        const int x = Random::Range(-Spread, Spread), z = Random::Range(-Spread, Spread);
        StartX = sight->Position().x + x;
        StartZ = sight->Position().z + z;
        // The heading is that of the reversed offset: a start 3000 east and 4000 north of the
        // sight looks along (-3000, -4000), straight back at it.
        StartRotationY = HeadingOf({-x, 0, -z});
    }
    Level::OnCreate();
    Legs::FlyFreely(*this).Target(TargetName, sight);
}

void Level_Scenario::OnCreate() {
    Level::OnCreate();
    AddStep<LevelStep>().Target("").Says("msg_freeflight");
}

} // namespace torvane
