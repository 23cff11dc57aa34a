/*
 * Judges a wheel contact by the surface's name, the aircraft's state and its speed, and turns it
 * into a landing, more rolling or a crash. A landing from the air changes the state, so contacts
 * that follow take the rolling or in-passing branch and are not held to the landing limits again.
 * Those later contacts feed a counter, which LiftsOff reads and clears window by window to notice
 * that the wheels have left the ground. The skid sound has its own timer, run down by RearmSkid
 * and restarted by PlaySkid.
 */
#include "aircraft/AircraftTouchDown.h"

#include "aircraft/Aircraft.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

using enum eAereoState;

namespace {

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The name of the object one level above the collider's own, as a zone is expected to hang under
// the place it belongs to.
std::string OwnerOf(const Collider& surface, std::string_view fallback) {
    const SceneObject* owner = surface.Object().Parent();
    return owner ? owner->Name : std::string(fallback);
}

} // namespace

void AircraftTouchDown::Atterraggio(Collider& surface) {
    // The zone that the airframe is in outranks the collider under the wheel, so the names tested
    // below are mostly zone names.
    Collider& named = aircraft.AircraftOver ? *aircraft.AircraftOver : surface;
    const eAereoState state = aircraft.Stato;
    if (state == INVOLO) TouchFromAir(named);
    else if (IsOnGround(state) || IsOnDeck(state)) TouchWhileRolling(named);
    else if (!aircraft.IsCrashed()) TouchInPassing(named);
}

void AircraftTouchDown::Land(std::string owner) {
    aircraft.AtterratoIn = std::move(owner);
    Log::Info("Landed at {}", aircraft.AtterratoIn);
    aircraft.Stato = ATTERRAGGIO;
}

void AircraftTouchDown::TouchFromAir(Collider& surface) {
    const std::string& name = surface.Name();

    if (IsAnyOf(name, {"over_runway", "street"})) {
        if (IsTooFastFor(aircraft.MaxLandingSpeed)) return aircraft.Collisione(name);
        // The landing is filed under the runway's or street's parent object.
        Land(OwnerOf(surface, ""));
    } else if (IsAnyOf(name, {"over_stradaext", "streettaxi", "over_street", "over_stradahangar"})) {
        if (IsTooFastFor(aircraft.MaxTaxiSpeed)) return aircraft.CollisioneTerra();
        Land(OwnerOf(surface, name));
    } else if (name == "over_Ocean") {
        if (IsTooFastFor(aircraft.MaxWaterLandingSpeed)) return aircraft.Collisione(name);
        aircraft.Stato = AMMARAGGIO;
    } else if (IsAnyOf(name, {"ponte", "over_ponte"})) {
        if (IsTooFastFor(aircraft.MaxCarrierLandingSpeed)) return aircraft.Collisione(name);
        // The aircraft becomes a child of what carries the deck, so that it moves along with the
        // ship.
        aircraft.Object().SetParent(surface.Object().Parent());
        aircraft.Stato = APPONTAGGIO;
    } else {
        CrashBySpeed(name);
    }
}

void AircraftTouchDown::TouchWhileRolling(const Collider& surface) {
    const std::string& name = surface.Name();
    const bool runway = name == "over_runway", hangar = name == "over_stradahangar";
    const bool taxiway = hangar || IsAnyOf(name, {"streettaxi", "over_street"});
    if (!runway && !taxiway && !IsAnyOf(name, {"ponte", "over_ponte", "street"})) return CrashBySpeed(name);

    // Counted before the early return below, so a deck or a plain street keeps LiftsOff quiet
    // though it changes no state.
    ++wheelTouches;
    if (!runway && !taxiway) return;
    // Slowest case first: below StoppedSpeed the aircraft counts as parked, and only a runway or
    // hangar road reloads it. With the default MaxTaxiSpeed of 100, a taxiway at 101 m/s damages
    // it, while a runway at the same speed just gives ATERRA.
    if (aircraft.Velocita < Aircraft::StoppedSpeed) {
        if (runway || hangar) aircraft.Reload();
        aircraft.Stato = hangar ? ATTERRATOHANGAR : ATTERRATOBASE;
    } else if (taxiway && aircraft.Velocita > aircraft.MaxTaxiSpeed) {
        aircraft.CollisioneTerra();
    } else {
        aircraft.Stato = ATERRA;
    }
}

/// In the states between flying and rolling, where the other wheels follow the first one down.
void AircraftTouchDown::TouchInPassing(const Collider& surface) {
    const std::string& name = surface.Name();
    const eAereoState state = aircraft.Stato;
    if (IsAnyOf(name, {"ponte", "street"})) {
        ++wheelTouches;
        return;
    }
    // Taxiways and water pass only in the states that fit them: "streettaxi" while landing,
    // "over_Ocean" while alighting on or lying in the sea. In another state that comes here they
    // count as a crash.
    const bool harmless =
        IsAnyOf(name, {"over_stradaext", "over_street", "over_ponte", "over_runway", "over_stradahangar"}) ||
        (name == "streettaxi" && state == ATTERRAGGIO) ||
        (name == "over_Ocean" && (state == AMMARAGGIO || state == INMARE));
    if (!harmless) CrashBySpeed(name);
}

// Both limits are exclusive, and the vertical one ignores direction. With the default figures, 200
// m/s along the path and 20 m/s down still make a runway landing; 20.5 m/s down does not, however
// slow the aircraft is.
bool AircraftTouchDown::IsTooFastFor(float limit) const {
    return aircraft.Velocita > limit || std::abs(aircraft.Velocity.y) > aircraft.MaxVerticalLandingSpeed;
}

void AircraftTouchDown::CrashBySpeed(std::string_view surface) {
    Log::Info("A wheel hit {}", surface);
    if (aircraft.Velocita > Aircraft::ExplosionSpeed) aircraft.Collisione(surface);
    else aircraft.CollisioneTerra();
}

bool AircraftTouchDown::LiftsOff(float dt) {
    // Latched by the first counted contact and not cleared here, so an aircraft placed above the
    // ground is not taken for one that has lifted off.
    hasTouched = hasTouched || wheelTouches > 0;
    if (wheelTouchesTimeLeft >= 0 || !hasTouched) {
        wheelTouchesTimeLeft -= dt;
        return false;
    }
    // A window has run out. Without contacts in it the aircraft is off the ground, unless it is
    // hooked on; otherwise a new window opens with a count of zero. A last contact at 0.01 s into
    // a window is therefore noticed only when the next one ends, about 0.6 s after the first
    // began.
    if (wheelTouches == 0 && !aircraft.Agganciato) return true;
    wheelTouchesTimeLeft = ContactTimeout;
    wheelTouches = 0;
    return false;
}

void AircraftTouchDown::RearmSkid(float dt) {
    // A spent timer stays spent, so the skid is armed once for each countdown. The first countdown
    // starts with the object, which keeps the opening seconds silent.
    if (timeToActivateSkid <= 0) return;
    timeToActivateSkid -= dt;
    if (timeToActivateSkid <= 0) skidArmed = true;
}

void AircraftTouchDown::PlaySkid(bool force) {
    if (!force && (aircraft.Velocita <= SkidSpeed || !skidArmed)) return;
    aircraft.AddPendingReplayEvents("skid");
    // A forced skid disarms and restarts the timer as well, so an ordinary one cannot follow close
    // upon it.
    skidArmed = false;
    timeToActivateSkid = SkidRearmSeconds;
    aircraft.goAudioSkid->Play();
}

} // namespace torvane
