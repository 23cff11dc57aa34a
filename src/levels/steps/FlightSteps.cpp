/*
 * Decides, update by update, when the flying objectives are met or failed. Arrival steps compare a
 * distance with Distance and accomplish, while the steps derived from RadarLimitedStep also pass a
 * height to WatchRadar, which may fail the flight. The timed steps count down by dt and act on the
 * first update that finds the time used up.
 */
#include "levels/steps/FlightSteps.h"

#include "aircraft/Aircraft.h"
#include "aircraft/tankers/E767.h"
#include "cockpit/AudioRadio.h"
#include "cockpit/GUIMessage.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "game/maths/Units.h"
#include "levels/Level.h"
#include "world/KW_WorldManager.h"

namespace torvane {

void RadarLimitedStep::Init() {
    LevelStep::Init();
    timeLeft = grace;
}

void RadarLimitedStep::WatchRadar(float height, float dt) {
    // Any update at or below the limit refills the whole grace, so only an unbroken stay above it
    // counts: with 6 s of grace, 4 s above and a short dip, the next climb has 6 s again. A limit
    // of 0 or less keeps the timer full.
    if (AltLimit <= 0 || height <= AltLimit) timeLeft = grace;
    else if (timeLeft < 0) Fail("msg_radarfailed");
    else timeLeft -= dt;
}

void LevelStep_FlyTo::Update(float dt) {
    LevelStep::Update(dt);
    // Without a target the radar is not watched either.
    if (!TargetGO) return;
    if (DistanceToTarget() < Distance) Accomplish();
    WatchRadar(Player().Altitude, dt);
}

void LevelStep_FlyToAbs::Update(float dt) {
    if (DistanceToTarget() < Distance) Accomplish();
    WatchRadar(Player().Object().Position().y, dt);
}

void LevelStep_FlyToCoordinate::Update(float dt) {
    LevelStep::Update(dt);
    const KW_WorldManager* world = KW_WorldManager::instance;
    if (world && KW_Main::Distance(Latitude, Longitude, world->CurrentLatitude, world->CurrentLongitude) < Distance)
        Arrive();
    WatchRadar(Player().Altitude, dt);
}

void LevelStep_FlyToCoordinate::Arrive() {
    Accomplish();
}

void LevelStep_FlyToFlightPlanePoint::Arrive() {
    // The index is stored before Accomplish hands the level over to the next step.
    Settings::SetInt(PlayerPrefsSavePointName, FlyPlaneIndex);
    Accomplish();
}

void LevelStep_FlyUnder::Update(float dt) {
    // Height is judged once, when the time has run out; how high the aircraft flew until then does
    // not matter. Being exactly at the limit fails.
    if (timeLeft >= 0) timeLeft -= dt;
    else if (Player().Altitude < AltLimit) Accomplish();
    else Fail("msg_radarfailed");
}

void LevelStep_FlyUpTo::Update(float /*dt*/) {
    // Units::Foot scales the limit from feet to the unit of Altitude.
    if (Player().Altitude > AltLimit * Units::Foot) Accomplish();
}

void LevelStep_Follow::Update(float dt) {
    // The distance to a missing target is infinite, so without the first test a vanished leader
    // would fail the flight.
    if (TargetGO && DistanceToTarget() > Distance) Fail("msg_followfailed");
    WatchRadar(Player().Altitude, dt);
}

void LevelStep_Gate::Update(float dt) {
    WatchRadar(Player().Object().Position().y, dt);
}

void LevelStep_Recoinssance::Init() {
    RadarLimitedStep::Init();
    RecoinssanceTimeLeft = FilmSeconds;
}

void LevelStep_Recoinssance::Update(float dt) {
    Level& level = ActiveLevel();
    // Film time runs only while the level records. Leaving the range pauses it without a reset: 4
    // s on the first pass leave 6 s for the next. Recording is switched off before the step ends,
    // since this update is the last to control it.
    if (RecoinssanceTimeLeft <= 0) {
        level.SetRecording(false);
        level.Radio->AddAudioMessage("recordingcomplete");
        Accomplish();
    } else {
        level.SetRecording(DistanceToTarget() < Distance);
        if (level.Recording) RecoinssanceTimeLeft -= dt;
    }
    WatchRadar(Player().Altitude, dt);
}

void LevelStep_Refuel::Update(float dt) {
    // The step waits twice: first for the player to come near the rendezvous, then for
    // StartRefueling to be called. The fuel time does not run during either wait.
    if (!tanker) {
        if (DistanceToTarget() < Distance) MeetTanker();
        return;
    }
    if (!refueling) return;
    refuelingLeft -= dt;
    if (refuelingLeft < 0) {
        ActiveLevel().NextStep();
        Player().StopRefueling();
    }
}

void LevelStep_Refuel::MeetTanker() {
    tanker = &Scene::Instantiate("Aircrafts/E767/E767R", TargetGO);
    TargetGO->Get<E767>()->SetEnabled(true);
    // Only the player's heading is taken over; pitch and roll are zeroed so that the tanker flies
    // level.
    TargetGO->SetEulerAngles({0, Player().Object().EulerAngles().y, 0});
    Player().PrepareRefueling(true);
    ActiveLevel().GUIMessage->DisplayMessage(Localization::Get("msg_refuel"), 6);
    ActiveLevel().Radio->AddAudioMessage("approachrefuel");
}

void LevelStep_Refuel::StartRefueling() {
    Player().StartRefueling(TargetGO->Position(), TargetGO->EulerAngles(), TargetGO->Get<E767>()->Speed, true);
    // The countdown has not begun yet, so the message gets the full refuelling time.
    ActiveLevel().GUIMessage->DisplayMessage(Localization::Get("msg_refueling"), refuelingLeft);
    refueling = true;
}

void LevelStep_Wait::Init() {
    LevelStep::Init();
    // Needs a message set beforehand: value() throws if there is none.
    timeLeft = Message.value().duration;
}

void LevelStep_Wait::Update(float dt) {
    if (timeLeft <= 0) Accomplish();
    else timeLeft -= dt;
}

} // namespace torvane
