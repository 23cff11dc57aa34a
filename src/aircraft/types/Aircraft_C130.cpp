/*
 * Adds a timed rocket burn to the propeller aircraft. Rocket and StopRocket change only the power;
 * each step compares that power with jatoActive and switches sound, smoke and flames when they
 * differ. A replay starts by cancelling the timer and matching the effects to the restored power.
 */
#include "aircraft/types/Aircraft_C130.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/Master.h"

namespace torvane {

namespace {

/// The flames' widths flicker between these.
constexpr float NarrowFlame = 0.1f, WideFlame = 0.12f;

} // namespace

void Aircraft_C130::Rocket() {
    if (MaxJATOPower <= 0) return;
    JATOPower = MaxJATOPower;
    CallAfter("StopRocket", BurnSeconds, [this] { StopRocket(); });
}

void Aircraft_C130::StopRocket() {
    // Clearing the maximum as well is what makes the rockets single-use: Rocket returns at once
    // when it is 0.
    JATOPower = MaxJATOPower = 0;
    Log::Info("JATO Off");
}

void Aircraft_C130::OnStep(float dt) {
    PropellerAircraft::OnStep(dt);
    ShowRockets();
}

void Aircraft_C130::InitReplay(const ObjectFrame& frame) {
    // A timer left from the flight would otherwise cut the power in the middle of playback.
    CancelCall("StopRocket");
    PropellerAircraft::InitReplay(frame);
    IgniteRockets(JATOPower > 0);
}

void Aircraft_C130::ShowRockets() {
    const bool burning = JATOPower > 0 && !IsCrashed();
    // Acting only on a change keeps the sound and smoke from restarting every step. A crash counts
    // as a change even with power left.
    if (burning != jatoActive) IgniteRockets(burning);
    if (!burning) return;
    for (SceneObject* flame : jatoburns) {
        flame->SetLocalScale({Random::Range(NarrowFlame, WideFlame), 1, Random::Range(NarrowFlame, WideFlame)});
        flame->RotateLocal(AxisY * static_cast<float>(Random::Range(0, 360)));
    }
}

void Aircraft_C130::IgniteRockets(bool burning) {
    jatoActive = burning;
    if (burning && !Master::Replay) AudioJATO->Play();
    else AudioJATO->Stop();
    for (ParticleSystem* smoke : jatos) burning ? smoke->Play() : smoke->Stop();
    for (SceneObject* flame : jatoburns) flame->SetActive(burning);
}

void Aircraft_C130::OnPausedChanged() {
    PropellerAircraft::OnPausedChanged();
    if (Master::Paused()) AudioJATO->Stop();
    else if (jatoActive && !Master::Replay) AudioJATO->Play();
}

} // namespace torvane
