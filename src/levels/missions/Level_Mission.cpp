/*
 * Supplies the parts from which career missions are put together. The step helpers add a step to
 * the level and return it, so that a mission can chain its own texts and limits onto it. The
 * wingman is reached through F182; he is placed at once, released after a delay, and followed
 * until a message completes that step. Weather and score go through the play box selected in
 * Master, which has to be set by then.
 */
#include "levels/missions/Level_Mission.h"

#include "aircraft/traffic/Aircraft2.h"
#include "aircraft/traffic/TrajectoryControllerAircraft.h"
#include "game/Master.h"
#include "game/services/GameServices.h"
#include "levels/PlayBox.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/Legs.h"

namespace torvane {

void Level_Mission::LoadWeatherSet() {
    LoadWeather(Master::SelectedPlayBox->weather);
}

// The play box gets the time whether or not the player is signed in. The leaderboard takes whole
// hundredths, rounded down: 83.456 is reported as 8345.
void Level_Mission::RecordWin() {
    Master::SelectedPlayBox->SaveScore(LevelTime);
    if (!LeaderboardName.empty() && GameServices::IsSignedIn())
        GameServices::ReportScore(FloorToInt(LevelTime * 100), LeaderboardName);
}

LevelStep& Level_Mission::LeaveCarrier(bool catapult) {
    return catapult ? Legs::TakeOff(*this, Legs::Carrier).Calls("takeoffcarrier") : Legs::TakeOffFromDeck(*this);
}

LevelStep& Level_Mission::DiveUnderRadar(std::string_view target, float seconds) {
    LevelStep& step = AddStep<LevelStep_FlyUnder>(seconds).Target(target).Below(RadarFloor);
    return step.Says("msg_flyunder500").Calls("avoidradars500");
}

// The approach asks for 2500 and the filming for 2000, so the player still has up to 500 to close,
// under the same ceiling, once the approach is done.
void Level_Mission::SneakUpAndFilm(std::string_view target, std::string_view briefingKey) {
    DiveUnderRadar(target);
    LevelStep& approach = AddStep<LevelStep_FlyTo>().Target(target).Within(2500).Below(RadarFloor);
    approach.Says("msg_flytotarget").Calls("flytotarget");
    Film(target, 2000).Below(RadarFloor).Briefing(briefingKey);
}

LevelStep& Level_Mission::Film(std::string_view target, float distance) {
    LevelStep& step = AddStep<LevelStep_Recoinssance>().Target(target).Within(distance);
    return step.Says("msg_approachrecord").Calls("approachrecord");
}

// Dereferences F182 and its controller, so call it only in missions that have a wingman.
TrajectoryControllerAircraft& Level_Mission::Wingman() const {
    return *F182->Get<TrajectoryControllerAircraft>();
}

LevelStep& Level_Mission::TakeOffBehindWingman(Vec3 start) {
    Wingman().SetPosition(nullptr, start, {0, 180, 0});
    ReleaseWingmanSoon([this] {
        F182->Get<Aircraft2>()->SetBurnsOn();
        Wingman().SetTargetSpeed(60);
    });
    return Legs::TakeOff(*this, "ARP1").Target("RED2", F182);
}

// The target is set before the caller's own release runs. The function is moved into the closure
// because the parameter is gone when the delay ends.
void Level_Mission::ReleaseWingmanSoon(std::function<void()> release) {
    CallAfter("startF182", 6, [this, release = std::move(release)] {
        Wingman().SetNextTarget(0);
        release();
    });
}

LevelStep& Level_Mission::FollowWingman(float leash) {
    return AddStep<LevelStep_Follow>().Target("RED2", F182).Within(leash).Orders("msg_followred2");
}

// dynamic_cast gives null for a null step as well as for one of another type, so both count as not
// following. FollowCompleted relies on this test for its static_cast.
bool Level_Mission::IsFollowing() const {
    return dynamic_cast<LevelStep_Follow*>(CurrentStep) && !HasEnded();
}

void Level_Mission::FollowCompleted() {
    if (IsFollowing()) static_cast<LevelStep_Follow*>(CurrentStep)->Complete();
}

} // namespace torvane
