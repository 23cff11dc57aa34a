/*
 * Arms a catapult's trigger while the player's aircraft is free to taxi on deck, and tells the
 * aircraft which catapult it has reached. OnFrame watches for a change and has Arm switch the
 * collider and indicator together.
 */
#include "aircraft/carrier/CarrierCatapultTrigger.h"

#include "aircraft/Aircraft.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

namespace {

bool IsPlayerTaxiing() {
    const Level* level = Level::ActiveLevel;
    if (!level || Master::GameState != eGameState::PLAYING || Master::Replay) return false;
    const Aircraft& aircraft = *level->ActiveAircraft;
    // The aircraft must be settled on deck, not yet hooked on, slower than 25 m/s and of a type
    // fit for carriers.
    return aircraft.Stato == eAereoState::APPONTATO && !aircraft.Agganciato && Length(aircraft.Body().Velocity) < 25 &&
           level->AircraftItem->CarrierEnabled;
}

} // namespace

void CarrierCatapultTrigger::OnFrame(float /*dt*/) {
    // Acts only when the answer differs from the current setting, so the collider is not switched
    // anew in each frame.
    if (IsPlayerTaxiing() != armed) Arm(!armed);
}

void CarrierCatapultTrigger::Arm(bool value) {
    armed = value;
    Object().Get<Collider>()->SetEnabled(value);
    if (Indicator) Indicator->SetActive(value);
}

void CarrierCatapultTrigger::OnTriggerEnter(Collider& other) {
    // The condition is tested again because it may have changed since the last frame. It also
    // guarantees that ActiveLevel is set for the next line.
    if (other.Name() == "FuseTrigger" && IsPlayerTaxiing())
        Level::ActiveLevel->ActiveAircraft->SetLancioPronto(CarrierCatapultIndex);
}

} // namespace torvane
