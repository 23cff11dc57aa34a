// The aircraft's side of the arresting wire and the catapult.
#include "aircraft/Aircraft.h"
#include "aircraft/carrier/Carrier.h"
#include "controls/ControlPanelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

using enum eAereoState;

namespace {

constexpr float WireSlack = 40; // Metres that a wire pays out before it pulls.

// Gives null, with a warning, both for no carrier and for one without a Carrier component; the
// callers then return before changing anything.
Carrier* DeckOf(const SceneObject* carrier) {
    Carrier* deck = carrier ? carrier->Get<Carrier>() : nullptr;
    if (!deck) Log::Warning("The aircraft has no carrier");
    return deck;
}

} // namespace

void Aircraft::AgganciatoCavo(int wireNumber) {
    // The first wire wins: a second one caught during the same arrest is ignored.
    if (Agganciato) return;
    const SceneObject* wire = Scene::Find(fmt::format("cavo{}", wireNumber));
    RigidBody* anchor = wire ? wire->Get<RigidBody>() : nullptr;
    if (!anchor) return Log::Warning("There is no wire {}", wireNumber);

    // Heavier drag helps to slow and steady the aircraft while the wire holds it; UpdateArrest
    // lowers both values on release.
    Body().Drag = 0.3f;
    Body().AngularDrag = 2;
    if (!Object().Get<SpringJoint>()) {
        const Arrester arrester = ArresterSpring();
        auto& spring = Object().Add<SpringJoint>(*anchor, arrester.Anchor);
        spring.Spring = spring.Damper = arrester.Stiffness;
        // Within this distance of the anchor the spring does not pull, so the aircraft runs on
        // before the wire bites.
        spring.MaxDistance = WireSlack;
    }
    Agganciato = true;
    WireNumber = wireNumber;
    timeStopLeft = ArrestSeconds;
    goAudioWire->Play();
}

// Works in two rounds of the same countdown. After ArrestSeconds an aircraft in INPONTE is
// stopped, made a child of the ship and put in APPONTATO; after a further ReleaseSeconds the wire
// lets go, the hook is raised and the drag returns to its rolling values.
void Aircraft::UpdateArrest(float dt) {
    timeStopLeft -= dt;
    if (timeStopLeft >= 0) return;
    Body().Velocity = {};

    if (Stato == INPONTE) {
        // Moves the spring's far end to where the aircraft stands, in the anchor's own axes. The
        // spring is then at zero length and does not drag the stopped aircraft back.
        if (auto* spring = Object().Get<SpringJoint>(); spring && spring->Connected)
            spring->ConnectedAnchor = spring->Connected->Object().InverseTransformPoint(Object().Position());
        Object().SetParent(goCarrierShip);
        Stato = APPONTATO;
        timeStopLeft = ReleaseSeconds;
        return;
    }
    ReleaseJoints();
    Agganciato = false;
    SetHookEnabled(false);
    Body().Drag = 0.1f;
    Body().AngularDrag = 0.2f;
    lastOnCarrierLocalPos = Object().LocalPosition();
}

/// Stands the aircraft over a spot of the deck.
void Aircraft::PlaceOnShip(Vec3 spot, float angle) {
    Object().SetRotation(goCarrierShip->Rotation() * AngleAxis(angle, AxisY));
    // The spot is in the ship's axes and is raised by the origin's height above the deck: a spot
    // at y 20 with an offset of 2 puts the origin at 22.
    SetPosition(goCarrierShip->TransformPoint(spot + AxisY * CarrierTakeoffOffset));
    // Comes after the rotation, so that the attitude held is the one on the deck and not that of
    // the approach.
    steering.HoldAttitude();
    Velocita = 0;
    ShowVapourTrails(false);
}

void Aircraft::SetLancioPronto(int carrierCatapultIndex) {
    const Carrier* deck = DeckOf(goCarrier);
    if (!deck) return;
    // Checked before any state changes, so a bad index leaves the aircraft as it was. With two
    // catapults, 0 and 1 pass and 2 is refused.
    if (carrierCatapultIndex < 0 || carrierCatapultIndex >= std::ssize(deck->CarrierCatapults))
        return Log::Warning("There is no catapult {}", carrierCatapultIndex);

    Reload();
    SetHookEnabled(false);
    Stato = LANCIOPRONTO;
    if (ControlPanelManager* panel = ControlPanelManager::instance; panel && !Master::RemoteControlled)
        panel->LaunchButton->SetActive(true);

    const auto& catapult = deck->CarrierCatapults[carrierCatapultIndex];
    Object().SetParent(goCarrierShip);
    PlaceOnShip(catapult.CatapultPosition, catapult.CatapultAngle);
    CarrierCatapult = carrierCatapultIndex;
    CarrierCatapultAccel = catapult.CatapultAccel;
    Body().Sleep();
    // Kinematic and a child of the ship, the aircraft is carried along with the deck until it is
    // launched.
    Body().IsKinematic = true;
}

void Aircraft::SetLancioProntoTaxi() {
    const Carrier* deck = DeckOf(goCarrier);
    if (!deck) return;
    Stato = INVOLO;
    Body().IsKinematic = false;
    Body().Sleep();
    // The aircraft is not made a child of the ship here, so it needs the ship's velocity, or the
    // deck would slide away under it.
    Body().Velocity = CarrierVelocity();
    PlaceOnShip(deck->TaxiPosition, deck->TaxiAngle);
}

void Aircraft::Lancio() {
    Carrier* deck = DeckOf(goCarrier);
    if (!deck) return;
    deck->Launch(CarrierCatapult);
    Velocita = std::abs(Dot(CarrierVelocity(), Object().Forward()));
    // This is the speed gained along the catapult, relative to the ship, so it starts at 0 while
    // Velocita includes the ship's way.
    velocitaLancio = 0;
    Body().IsKinematic = true;
    Stato = LANCIO;
    lancioTime = StrokeSeconds;
    if (goSmokeLaunch) goSmokeLaunch->Play();
}

void Aircraft::UpdateLancio(float dt) {
    if (lancioTime <= 0) return LeaveCatapult(dt);
    ShowVapourTrails(true);
    velocitaLancio += CarrierCatapultAccel * dt;
    // Moves by the catapult's speed alone, since the parent ship adds its own way. At 30 m/s² and
    // steps of 0.02 s each step gains 0.6 m/s; a stroke of 2 s would reach 60, and Velocita would
    // read 70 on a ship doing 10.
    Object().MoveLocal(AxisZ * velocitaLancio * dt);
    Velocita = Dot(CarrierVelocity(), Object().Forward()) + velocitaLancio;
    lancioTime -= dt;
}

void Aircraft::LeaveCatapult(float dt) {
    // One more step of travel along the deck, so that the aircraft does not pause between the
    // stroke and free flight.
    Object().MoveLocal(AxisZ * velocitaLancio * dt);
    Object().SetParent(nullptr);
    Velocita = Length(Velocity);
    if (goSmokeLaunch) goSmokeLaunch->Stop();
    Stato = INVOLO;

    RigidBody& body = Body();
    body.IsKinematic = false;
    body.Drag = 0;
    body.AngularDrag = 0.5f;
    // The body did not move under its own velocity while kinematic, so it is given the measured
    // one, which includes the ship's way. Without this it would leave the deck with no speed of
    // its own.
    body.Velocity = Velocity;
    // The tilt mode eases in from the launch attitude instead of snapping to the device's.
    SmoothIn();
    Level::ActiveLevel->Shake();
    UpdateVolo(dt);
}

} // namespace torvane
