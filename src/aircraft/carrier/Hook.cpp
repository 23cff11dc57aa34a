/*
 * Filters trigger contacts down to a wire met in play, on deck, with the hook enabled and the
 * speed below 130, then ties the aircraft to it.
 */
#include "aircraft/carrier/Hook.h"

#include "aircraft/Aircraft.h"
#include "aircraft/carrier/CarrierWire.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

void Hook::OnTriggerEnter(Collider& other) {
    constexpr float MaxCatchSpeed = 130;
    auto* wire = other.Object().Get<CarrierWire>();
    Aircraft& aircraft = *Object().GetInParents<Aircraft>();
    if (!wire || Master::GameState != eGameState::PLAYING || aircraft.Stato != eAereoState::INPONTE) return;
    if (!aircraft.HookEnabled() || aircraft.Agganciato || aircraft.Velocita >= MaxCatchSpeed) return;

    aircraft.AgganciatoCavo(wire->WireNumber);
    // The aircraft has the last word: the wire bends only if the tie took hold.
    if (aircraft.Agganciato) wire->Agganciato();
}

} // namespace torvane
