/*
 * Sorts what an airframe volume touches into zones, which are passed on to the aircraft, and
 * obstacles, which crash it. Both trigger callbacks go through AircraftTouchedBy, which filters
 * out contacts that do not count.
 */
#include "aircraft/Collisione.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

namespace {

bool IsZone(const Collider& collider) {
    return Text::Contains(collider.Name(), "over_");
}

} // namespace

Aircraft* Collisione::AircraftTouchedBy(const Collider& other) const {
    const std::string& tag = other.Object().Tag;
    if (tag == "Trajectory" || tag == "Radar" || Master::GameState != eGameState::PLAYING) return nullptr;
    // The search runs inside IgnoreColliders for the collider's name, not the other way round: the
    // text "DoorLeft" also excuses a collider called "Door".
    if (!IgnoreColliders.empty() && Text::Contains(IgnoreColliders, other.Name())) return nullptr;
    auto* aircraft = Object().GetInParents<Aircraft>();
    // The volume must sit beneath an Aircraft, as the result is used unchecked. Once that aircraft
    // has crashed, further contacts are dropped, so one crash is not reported again and again.
    return aircraft->IsCrashed() ? nullptr : aircraft;
}

void Collisione::OnTriggerEnter(Collider& other) {
    Aircraft* aircraft = AircraftTouchedBy(other);
    if (!aircraft) return;
    if (IsZone(other)) {
        // A zone is harmless even to a volume that does not track zones; it is then just not
        // reported.
        if (TracksZones) aircraft->EnterZone(other);
    } else if (aircraft->Stato != eAereoState::INVOLO && aircraft->Velocita < Aircraft::ExplosionSpeed) {
        // The milder outcome needs both a state other than flight and a speed below
        // ExplosionSpeed. In flight, even a slow touch takes the branch below.
        aircraft->CollisioneTerra();
    } else {
        aircraft->Collisione(other.Name());
    }
}

void Collisione::OnTriggerExit(Collider& other) {
    Aircraft* aircraft = AircraftTouchedBy(other);
    if (aircraft && TracksZones && IsZone(other)) aircraft->LeaveZone(other);
}

} // namespace torvane
