/*
 * Arms while the aircraft is flying and puffs on the first frame that finds it landed, then waits
 * for the next flight.
 */
#include "aircraft/effects/WheelSmoke.h"

#include "aircraft/effects/PlayerAircraft.h"
#include "engine/physics/WheelCollider.h"
#include "game/Master.h"

namespace torvane {

void WheelSmoke::OnCreate() {
    smokeParticleSystem = Object().GetInChildren<ParticleSystem>();
}

void WheelSmoke::OnFrame(float dt) {
    if (smokeParticleSystem->IsPlaying()) {
        // Runs before the early return below, so a puff still ends when play stops.
        if (timeLeft <= 0) smokeParticleSystem->Stop();
        else timeLeft -= dt;
    }
    const Aircraft* aircraft = PlayerAircraft();
    if (!aircraft || (Master::GameState != eGameState::PLAYING && !Master::Replay)) return;

    if (!armed) armed = aircraft->Stato == eAereoState::INVOLO;
    else if (aircraft->Stato == eAereoState::ATERRA) {
        armed = false;
        // Half a second of smoke, counted down above from the next frame.
        timeLeft = 0.5f;
        smokeParticleSystem->Play();
        if (Master::Replay) Object().Get<WheelCollider>()->SetEnabled(false);
    }
}

} // namespace torvane
