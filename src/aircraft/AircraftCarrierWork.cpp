/*
 * Takes the aircraft through its deck work as a chain of `Stato` values, with timers that the
 * update calls run down. A landing goes from `AgganciatoCavo` to `UpdateArrest`, whose timer
 * serves twice, first for the stop and then for the release. A launch goes from `SetLancioPronto`,
 * which stores the catapult and its acceleration, through `Lancio` to `UpdateLancio`, which ends
 * in `LeaveCatapult`.
 */
#include "aircraft/AircraftCarrierWork.h"

#include "aircraft/Aircraft.h"
#include "aircraft/carrier/Carrier.h"
#include "controls/ControlPanelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

using enum eAereoState;

namespace {

Carrier* DeckOf(const SceneObject* carrier) {
    Carrier* deck = carrier ? carrier->Get<Carrier>() : nullptr;
    if (!deck) Log::Warning("The aircraft has no carrier");
    return deck;
}

} // namespace

// A further catch is ignored while a wire holds. The wire is looked up before anything changes, so
// an unknown number leaves the aircraft as it was.
void AircraftCarrierWork::AgganciatoCavo(int wireNumber, const Arrester& arrester) {
    if (aircraft.Agganciato) return;
    const SceneObject* wire = Scene::Find(fmt::format("cavo{}", wireNumber));
    RigidBody* anchor = wire ? wire->Get<RigidBody>() : nullptr;
    if (!anchor) return Log::Warning("There is no wire {}", wireNumber);

    SceneObject& self = aircraft.Object();
    aircraft.Body().Drag = ArrestDrag;
    aircraft.Body().AngularDrag = ArrestAngularDrag;
    if (!self.Get<SpringJoint>()) {
        auto& spring = self.Add<SpringJoint>(*anchor, arrester.Anchor);
        spring.Spring = spring.Damper = arrester.Stiffness;
        spring.MaxDistance = WireSlack;
    }
    aircraft.Agganciato = true;
    aircraft.WireNumber = wireNumber;
    timeStopLeft = ArrestSeconds;
    aircraft.goAudioWire->Play();
}

// When the timer first runs out in `INPONTE`, the aircraft becomes `APPONTATO` and the timer
// restarts at 2 s; the next time, the state is no longer `INPONTE` and the wire is released. An
// aircraft that has already left `INPONTE` skips that hold.
void AircraftCarrierWork::UpdateArrest(float dt) {
    timeStopLeft -= dt;
    if (timeStopLeft >= 0) return;
    SceneObject& self = aircraft.Object();
    RigidBody& body = aircraft.Body();
    body.Velocity = {};

    if (aircraft.Stato == INPONTE) {
        // The wire's end of the spring moves to where the aircraft stands, in the wire's own axes,
        // so that a stretched spring does not drag it back during the hold.
        if (auto* spring = self.Get<SpringJoint>(); spring && spring->Connected)
            spring->ConnectedAnchor = spring->Connected->Object().InverseTransformPoint(self.Position());
        self.SetParent(aircraft.goCarrierShip);
        aircraft.Stato = APPONTATO;
        timeStopLeft = ReleaseSeconds;
        return;
    }
    aircraft.ReleaseJoints();
    aircraft.Agganciato = false;
    aircraft.SetHookEnabled(false);
    body.Drag = Aircraft::RollingBodyDrag;
    body.AngularDrag = Aircraft::RollingBodyAngularDrag;
    // `HoldOnDeck` would otherwise pin the aircraft to an older spot.
    NoteDeckSpot();
}

void AircraftCarrierWork::NoteDeckSpot() {
    lastOnCarrierLocalPos = aircraft.Object().LocalPosition();
}

// Stops a slow creep: at 1.2 m/s the noted spot follows the aircraft, while at 0.8 m/s the
// aircraft is put back on the last one noted.
void AircraftCarrierWork::HoldOnDeck() {
    const float speed = Length(aircraft.Body().Velocity);
    if (speed < Aircraft::StoppedSpeed) aircraft.Stato = APPONTATO;
    if (speed < 1) aircraft.Object().SetLocalPosition(lastOnCarrierLocalPos);
    else NoteDeckSpot();
}

void AircraftCarrierWork::PlaceOnShip(Vec3 spot, float angle) {
    const SceneObject& ship = *aircraft.goCarrierShip;
    aircraft.Object().SetRotation(ship.Rotation() * AngleAxis(angle, AxisY));
    // The offset is added before the transform, so it lifts along the ship's up, even when the
    // ship rolls.
    aircraft.SetPosition(ship.TransformPoint(spot + AxisY * aircraft.CarrierTakeoffOffset));
    aircraft.Velocita = 0;
    aircraft.ShowVapourTrails(false);
}

// Both checks come before any change to the aircraft, so false leaves it untouched.
bool AircraftCarrierWork::SetLancioPronto(int carrierCatapultIndex) {
    const Carrier* deck = DeckOf(aircraft.goCarrier);
    if (!deck) return false;
    if (carrierCatapultIndex < 0 || carrierCatapultIndex >= std::ssize(deck->CarrierCatapults)) {
        Log::Warning("There is no catapult {}", carrierCatapultIndex);
        return false;
    }

    aircraft.Reload();
    aircraft.SetHookEnabled(false);
    aircraft.Stato = LANCIOPRONTO;
    if (ControlPanelManager* panel = ControlPanelManager::instance; panel && !Master::RemoteControlled)
        panel->LaunchButton->SetActive(true);

    const auto& catapult = deck->CarrierCatapults[carrierCatapultIndex];
    aircraft.Object().SetParent(aircraft.goCarrierShip);
    PlaceOnShip(catapult.CatapultPosition, catapult.CatapultAngle);
    aircraft.CarrierCatapult = carrierCatapultIndex;
    CarrierCatapultAccel = catapult.CatapultAccel;
    aircraft.Body().Sleep();
    aircraft.Body().IsKinematic = true;
    return true;
}

bool AircraftCarrierWork::SetLancioProntoTaxi() {
    const Carrier* deck = DeckOf(aircraft.goCarrier);
    if (!deck) return false;
    aircraft.Stato = INVOLO;
    aircraft.Body().IsKinematic = false;
    aircraft.Body().Sleep();
    // The body is free here, so it needs the ship's velocity to keep up with the deck.
    aircraft.Body().Velocity = aircraft.CarrierVelocity();
    PlaceOnShip(deck->TaxiPosition, deck->TaxiAngle);
    return true;
}

void AircraftCarrierWork::Lancio() {
    Carrier* deck = DeckOf(aircraft.goCarrier);
    if (!deck) return;
    deck->Launch(aircraft.CarrierCatapult);
    aircraft.Velocita = std::abs(Dot(aircraft.CarrierVelocity(), aircraft.Object().Forward()));
    velocitaLancio = 0;
    aircraft.Body().IsKinematic = true;
    aircraft.Stato = LANCIO;
    lancioTime = StrokeSeconds;
    if (aircraft.goSmokeLaunch) aircraft.goSmokeLaunch->Play();
}

// The stroke moves the aircraft in its own axes, over the ship's motion. At 21 m/s² for 3.3 s it
// gains about 69 m/s over some 114 m. The call after the time runs out makes the exit.
bool AircraftCarrierWork::UpdateLancio(float dt) {
    if (lancioTime <= 0) {
        LeaveCatapult(dt);
        return false;
    }
    aircraft.ShowVapourTrails(true);
    velocitaLancio += CarrierCatapultAccel * dt;
    aircraft.Object().MoveLocal(AxisZ * velocitaLancio * dt);
    aircraft.Velocita = Dot(aircraft.CarrierVelocity(), aircraft.Object().Forward()) + velocitaLancio;
    lancioTime -= dt;
    return true;
}

void AircraftCarrierWork::LeaveCatapult(float dt) {
    SceneObject& self = aircraft.Object();
    self.MoveLocal(AxisZ * velocitaLancio * dt);
    self.SetParent(nullptr);
    aircraft.Velocita = Length(aircraft.Velocity);
    if (aircraft.goSmokeLaunch) aircraft.goSmokeLaunch->Stop();
    aircraft.Stato = INVOLO;

    RigidBody& body = aircraft.Body();
    body.IsKinematic = false;
    body.Drag = 0;
    body.AngularDrag = LaunchAngularDrag;
    body.Velocity = aircraft.Velocity;
    aircraft.SmoothIn();
    Level::ActiveLevel->Shake();
}

} // namespace torvane
