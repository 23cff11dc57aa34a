/*
 * Turns contact with the sea into foam and spray whose density follows the player's speed.
 * Entering starts the four systems, staying retunes them and holds back the spray at low speed,
 * and leaving stops them. The foam is put back at a fixed height on entry and during contact.
 */
#include "aircraft/effects/AircraftBoatTrail.h"

#include "aircraft/effects/PlayerAircraft.h"
#include "engine/core/Noise.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"

namespace torvane {

namespace {

constexpr float FoamHeight = 0.2f; // m
constexpr float SpraySpeed = 10;   // m/s

bool IsSea(const Collider& collider) {
    return collider.Name() == "Ocean";
}

/// Spreads a burst over the system's cycle. It leaves the game's generator alone, so spray never changes a flight.
void SetBurst(ParticleSystem& system, float least, float most) {
    // Rate is per second, so a burst of 20 over a 4 s cycle becomes 5.
    system.Style.Rate = Lerp(least, most, Noise::Hash(static_cast<int>(Time::StepCount()), 0)) / system.Style.Duration;
}

} // namespace

void AircraftBoatTrail::OnStart() {
    for (ParticleSystem* system : Systems()) {
        system->Clear();
        system->Stop();
    }
}

void AircraftBoatTrail::OnTriggerEnter(Collider& other) {
    if (!IsSea(other)) return;
    for (ParticleSystem* system : Systems()) system->Play();
    FloatFoam();
}

void AircraftBoatTrail::OnTriggerStay(Collider& other) {
    const Aircraft* aircraft = PlayerAircraft();
    if (!IsSea(other) || !aircraft) return;
    // Runs from 0.1 at rest through 0.6 at half the stall speed to 1.1 at stall speed and above.
    const float vigour = 1.1f - std::max(0.0f, 1 - aircraft->Velocita / aircraft->StallSpeed);
    SetBurst(*BoatTrail, vigour * 18, vigour * 18 + 5);
    for (ParticleSystem* spray : {BoatTrail1, BoatTrail2, BoatTrail3}) {
        SetBurst(*spray, vigour * 20, vigour * 30 + 5);
        // Entry starts the spray at any speed, so a slow aircraft has it stopped here.
        if (aircraft->Velocita <= SpraySpeed) spray->Stop();
        else if (!spray->IsPlaying()) spray->Play();
    }
    FloatFoam();
}

void AircraftBoatTrail::OnTriggerExit(Collider& other) {
    if (!IsSea(other)) return;
    for (ParticleSystem* system : Systems()) system->Stop();
}

void AircraftBoatTrail::FloatFoam() const {
    SceneObject& foam = BoatTrail->Object();
    // Only the height is replaced; the foam still travels with the aircraft.
    foam.SetPosition({foam.Position().x, FoamHeight, foam.Position().z});
}

} // namespace torvane
