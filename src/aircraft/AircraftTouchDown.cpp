// What a wheel's contact means, and the step that turns a touch-down into a roll.
#include "aircraft/Aircraft.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "levels/Level.h"

namespace torvane {

using enum eAereoState;

namespace {

bool IsAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

std::string OwnerOf(const Collider& surface, std::string_view fallback) {
    const SceneObject* owner = surface.Object().Parent();
    return owner ? owner->Name : std::string(fallback);
}

} // namespace

void Aircraft::Atterraggio(Collider& surface) {
    Collider& named = AircraftOver ? *AircraftOver : surface;
    if (Stato == INVOLO) TouchFromAir(named);
    else if (IsOnGround(Stato) || IsOnDeck(Stato)) TouchWhileRolling(named);
    else if (!IsCrashed()) TouchInPassing(named);
}

void Aircraft::TouchFromAir(Collider& surface) {
    const std::string& name = surface.Name();
    const auto land = [&](std::string owner) {
        AtterratoIn = std::move(owner);
        Log::Info("Landed at {}", AtterratoIn);
        Stato = ATTERRAGGIO;
    };

    if (IsAnyOf(name, {"over_runway", "street"})) {
        if (IsTooFastFor(MaxLandingSpeed)) return Collisione(name);
        land(OwnerOf(surface, ""));
    } else if (IsAnyOf(name, {"over_stradaext", "streettaxi", "over_street", "over_stradahangar"})) {
        if (IsTooFastFor(MaxTaxiSpeed)) return CollisioneTerra();
        land(OwnerOf(surface, name));
    } else if (name == "over_Ocean") {
        if (IsTooFastFor(MaxWaterLandingSpeed)) return Collisione(name);
        Stato = AMMARAGGIO;
    } else if (IsAnyOf(name, {"ponte", "over_ponte"})) {
        if (IsTooFastFor(MaxCarrierLandingSpeed)) return Collisione(name);
        Object().SetParent(surface.Object().Parent());
        Stato = APPONTAGGIO;
    } else {
        CrashBySpeed(name);
    }
}

void Aircraft::TouchWhileRolling(const Collider& surface) {
    const std::string& name = surface.Name();
    const bool runway = name == "over_runway", hangar = name == "over_stradahangar";
    const bool taxiway = hangar || IsAnyOf(name, {"streettaxi", "over_street"});
    if (!runway && !taxiway && !IsAnyOf(name, {"ponte", "over_ponte", "street"})) return CrashBySpeed(name);

    ++wheelTouches;
    if (!runway && !taxiway) return;
    if (Velocita < StoppedSpeed) {
        if (runway || hangar) Reload();
        Stato = hangar ? ATTERRATOHANGAR : ATTERRATOBASE;
    } else if (taxiway && Velocita > MaxTaxiSpeed) {
        CollisioneTerra();
    } else {
        Stato = ATERRA;
    }
}

/// In the states between flying and rolling, where the other wheels follow the first one down.
void Aircraft::TouchInPassing(const Collider& surface) {
    const std::string& name = surface.Name();
    if (IsAnyOf(name, {"ponte", "street"})) {
        ++wheelTouches;
        return;
    }
    const bool harmless =
        IsAnyOf(name, {"over_stradaext", "over_street", "over_ponte", "over_runway", "over_stradahangar"}) ||
        (name == "streettaxi" && Stato == ATTERRAGGIO) ||
        (name == "over_Ocean" && (Stato == AMMARAGGIO || Stato == INMARE));
    if (!harmless) CrashBySpeed(name);
}

bool Aircraft::IsTooFastFor(float limit) const {
    return Velocita > limit || std::abs(Velocity.y) > MaxVerticalLandingSpeed;
}

void Aircraft::CrashBySpeed(std::string_view surface) {
    Log::Info("A wheel hit {}", surface);
    if (Velocita > ExplosionSpeed) Collisione(surface);
    else CollisioneTerra();
}

/// False when the gear was not down, which is a crash.
bool Aircraft::SettleOnWheels(eAereoState rolling) {
    if (LandingGearState != eGearState::DOWN) {
        Collisione("");
        return false;
    }
    PlaySkid();
    ClearStall();
    wheelTouchesTimeLeft = ContactTimeout;
    Stato = rolling;
    Body().Drag = 0.1f;
    Body().AngularDrag = 0.2f;
    Body().Velocity.y -= vspeed;
    Level::ActiveLevel->LandingSpeed = Velocita;
    Level::ActiveLevel->LandingVerticalSpeed = std::abs(Velocity.y);
    return true;
}

void Aircraft::UpdateAtterraggio() {
    SettleOnWheels(ATERRA);
}

void Aircraft::UpdateAppontaggio(float dt) {
    if (!SettleOnWheels(INPONTE)) return;
    FeelDeckImpact();
    Body().Velocity -= CarrierVelocity();
    RideWithShip(dt);
    lastOnCarrierLocalPos = Object().LocalPosition();
}

void Aircraft::FeelDeckImpact() {
    if (Time::SinceSceneLoad() > SettlingSeconds) Level::ActiveLevel->Shake();
}

void Aircraft::UpdateAmmaraggio() {
    if (LandingGearState != eGearState::UP) return Collisione("");
    ClearStall();
    wheelTouchesTimeLeft = ContactTimeout;
    Stato = INMARE;
    Body().Velocity = Velocity;
    Body().Drag = 0.1f;
    Body().AngularDrag = 2;
}

void Aircraft::RearmSkid(float dt) {
    if (timeToActivateSkid <= 0) return;
    timeToActivateSkid -= dt;
    if (timeToActivateSkid <= 0) skidArmed = true;
}

void Aircraft::PlaySkid(bool force) {
    if (!force && (Velocita <= 10 || !skidArmed)) return;
    AddPendingReplayEvents("skid");
    skidArmed = false;
    timeToActivateSkid = SkidRearmSeconds;
    goAudioSkid->Play();
}

} // namespace torvane
