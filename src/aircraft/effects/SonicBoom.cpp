/*
 * Watches the player's speed each step and plays the boom above 330 m/s, rearming below 320. The
 * gap keeps a speed wavering around the threshold from repeating it.
 */
#include "aircraft/effects/SonicBoom.h"

#include "aircraft/effects/PlayerAircraft.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/Master.h"

namespace torvane {

void SonicBoom::OnStep(float /*dt*/) {
    constexpr float Supersonic = 330, Subsonic = 320; // m/s
    constexpr float QuietStart = 5;                   // s
    const Aircraft* aircraft = PlayerAircraft();
    if (!aircraft) return;

    const bool flying = !Master::Replay && aircraft->Stato == eAereoState::INVOLO;
    if (flying && aircraft->Velocita > Supersonic && Time::SinceSceneLoad() > QuietStart) {
        // The exchange sets the flag and returns its old value, so later steps stay silent.
        if (!std::exchange(Match1, true)) Object().Get<AudioSource>()->Play();
    } else if (aircraft->Velocita < Subsonic) Match1 = false;
}

} // namespace torvane
