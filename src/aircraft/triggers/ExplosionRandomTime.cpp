/*
 * Runs a chain of random eruptions and a separate ash timer against the player's aircraft. In
 * play, each eruption records an event and schedules the next; in a replay the timers are
 * cancelled and the recorded events call Explosion instead. The ash is checked every frame and
 * leads to a single engine failure.
 */
#include "aircraft/triggers/ExplosionRandomTime.h"

#include "aircraft/Aircraft.h"
#include "cockpit/AudioRadio.h"
#include "cockpit/GUIMessage.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "levels/Level.h"

namespace torvane {

namespace {

/// The player's aircraft, if it is intact and within `radius` of the volcano.
Aircraft* VictimOf(const SceneObject& volcano, float radius) {
    Aircraft* aircraft = Level::ActiveLevel ? Level::ActiveLevel->ActiveAircraft.Get() : nullptr;
    if (!aircraft || aircraft->IsCrashed()) return nullptr;
    return Distance(aircraft->Object().Position(), volcano.Position()) < radius ? aircraft : nullptr;
}

} // namespace

void ExplosionRandomTime::OnStart() {
    ReplayObject::OnStart();
    ScheduleExplosion();
}

void ExplosionRandomTime::ScheduleExplosion() {
    CallAfter("Explosion", Random::Range(MinElapsed, MaxElapsed), [this] { Explosion(); });
}

void ExplosionRandomTime::Explosion() {
    AddPendingReplayEvents("explosion");
    if (Master::GameState == eGameState::PLAYING || Master::Replay)
        if (Aircraft* aircraft = VictimOf(Object(), BlastRadius)) aircraft->Collisione("");
    for (ParticleSystem* effect : Object().GetAllInChildren<ParticleSystem>()) effect->Play();
    // Rescheduling in a replay would add random eruptions to the recorded ones.
    if (!Master::Replay) ScheduleExplosion();
}

void ExplosionRandomTime::OnFrame(float dt) {
    if (Master::GameState != eGameState::PLAYING || Master::Replay || !VictimOf(Object(), AshRadius)) return;
    // Exposure adds up over visits and is not reset on leaving: 12 s in the ash, then a later 9 s,
    // exceeds the default 20.
    FailureTime -= dt;
    if (FailureTime < 0) failure();
}

void ExplosionRandomTime::failure() {
    // The timer stays below 0, so this is called again on each further frame in the ash; the flag
    // lets only the first through.
    if (std::exchange(didfailure, true)) return;
    Level& level = *Level::ActiveLevel;
    level.ActiveAircraft->FuelLeft = -1; // Below 0, so that the next step also stops the turbine.
    level.RefreshFuelGauges();
    level.GUIMessage->DisplayMessage(Localization::Get("msg_vulcanofailure"), 8);
    level.Radio->AddAudioMessage("failure");
}

void ExplosionRandomTime::SetReplayFrame(const ObjectFrame& frame) {
    // The pose in the frame is ignored; only the event matters.
    if (frame.HasEvent("explosion")) Explosion();
}

} // namespace torvane
