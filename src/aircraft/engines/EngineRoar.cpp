/*
 * Fades wind by speed and afterburner by its state, and silences both at once when time stops,
 * play ends or the aircraft crashes.
 */
#include "aircraft/engines/EngineRoar.h"

#include "aircraft/Aircraft.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

void EngineRoar::OnFrame(float dt) {
    const Aircraft& aircraft = *Object().GetInParents<Aircraft>();
    const bool moving = dt > 0 && (Master::GameState == eGameState::PLAYING || Master::Replay) && !aircraft.IsCrashed();
    const auto fade = [&](AudioSource& layer, float volume) {
        // A full fade takes 0.4 s.
        layer.Volume = moving ? MoveTowards(layer.Volume, volume, 2.5f * dt) : 0;
    };
    // Silent up to 40, full from 330.
    fade(*Wind, InverseLerp(40, 330, aircraft.Velocita));
    if (Afterburner) fade(*Afterburner, aircraft.AfterburnerLit() ? 1 : 0);
}

} // namespace torvane
