/*
 * One attempt is a flight to a drawn destination that ends in RecordWin or GameOver. Both hand the
 * result to LandingRecords and keep its answer in NewRecord.
 */
#include "levels/competition/Level_LandingCompetition.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Random.h"
#include "game/Master.h"
#include "levels/CompetitionScores.h"
#include "levels/PlayBox.h"
#include "levels/competition/LandingRecords.h"
#include "levels/steps/Legs.h"

namespace torvane {

void Level_LandingCompetition::OnCreate() {
    Level::OnCreate();
    // An aircraft that can't use the carrier gets an airbase whatever the draw.
    const bool toCarrier = Random::Value() > 0.5f && AircraftItem->CarrierEnabled;
    Legs::FlyToAndLand(*this, toCarrier ? std::string(Legs::Carrier) : Legs::DrawAirbase());
}

void Level_LandingCompetition::LoadWeatherSet() {
    Level::LoadWeatherSet("random");
}

void Level_LandingCompetition::RecordWin() {
    const int wire = ActiveAircraft->WireNumber;
    const CompetitionScores::Landing landing(Master::SelectedPlayBox->ID, wire, LevelTime);
    NewRecord = LandingRecords::AddLanding(wire, landing.Points());
}

void Level_LandingCompetition::GameOver(std::string_view message) {
    // This runs before the base call, while HasEnded still tells whether the attempt was over
    // already; a second call thus adds no second failure. Giving up at exactly 10 seconds is still
    // free.
    if (!HasEnded() && LevelTime > FreeRestartTime) NewRecord = LandingRecords::AddFailure();
    Level::GameOver(message);
}

void Level_LandingCompetition::ShowWinSummary() {
    ViewWanted.Raise("WinA");
}

void Level_LandingCompetition::LoadNextLevel() {
    NextSceneChosen.Raise(Master::SelectedPlayBox->sceneName());
}

} // namespace torvane
