/*
 * Checks a contact between probe and tanker, then passes it on to whoever runs the refuelling: the
 * level's current step, a tanker above the touched collider, or both.
 */
#include "aircraft/tankers/Refuel.h"

#include "aircraft/Aircraft.h"
#include "aircraft/tankers/E767KW.h"
#include "engine/physics/Collider.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "levels/steps/FlightSteps.h"

namespace torvane {

void Refuel::OnTriggerEnter(Collider& other) {
    if (other.Name() != "RefuelTrigger" || !Master::IsPlayRunning()) return;
    const Level& level = *Level::ActiveLevel;
    const Aircraft& aircraft = *level.ActiveAircraft;
    // The state check keeps a second contact from restarting a refuelling under way. A speed of
    // exactly 150 m/s is already too fast.
    if (aircraft.Stato == eAereoState::REFUELING || aircraft.IsCrashed() || aircraft.Velocita >= MaxContactSpeed)
        return;

    if (auto* step = dynamic_cast<LevelStep_Refuel*>(level.CurrentStep)) step->StartRefueling();
    if (auto* tanker = other.Object().GetInParents<E767KW>()) tanker->StartRefueling();
}

} // namespace torvane
