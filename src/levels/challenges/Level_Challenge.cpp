/*
 * Connects a challenge to its selected catalogue entry, which supplies the aircraft and weather
 * and receives the result on a win. Subclasses list their steps and, if scored, update `Score` in
 * `Measure`; `RecordWin` then saves whatever `Result` returns. `Master::SelectedPlayBox` must
 * therefore be set before the level is created.
 */
#include "levels/challenges/Level_Challenge.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/PlayBox.h"

#include <fmt/format.h>

namespace torvane {

std::string Level_Challenge::AircraftModel() const {
    return Master::SelectedPlayBox->aircraft;
}

void Level_Challenge::OnCreate() {
    Level::OnCreate();
    ActiveAircraft->NoLoop = true;
    // Called from here and not from a constructor, where the subclass's override would not yet be
    // reached.
    ListSteps();
}

void Level_Challenge::LoadWeatherSet() {
    LoadWeather(Master::SelectedPlayBox->weather);
}

void Level_Challenge::RecordWin() {
    Master::SelectedPlayBox->SaveScore(Result());
}

void ScoredChallenge::OnFrame(float /*dt*/) {
    // Playback moves the aircraft too, so measuring during a replay would overwrite the flown
    // result.
    if (Master::GameState == eGameState::PLAYING && !Master::Replay && !Master::Paused()) Measure();
}

void ScoredChallenge::ShowScore() const {
    Controls->Broadcast("UpdateScore");
}

void ScoredChallenge::ShowScoreWithUnit(std::string_view format) const {
    Controls->Broadcast("UpdateScoreAs", std::pair(std::string(format), Master::SelectedPlayBox->formatUnit()));
}

bool ScoredChallenge::IsFlying() const {
    return ActiveAircraft->Stato == eAereoState::INVOLO;
}

bool ScoredChallenge::IsRollingAtAirport() const {
    // Standing on the ground at another airport does not count.
    return ActiveAircraft->Stato == eAereoState::ATERRA && ActiveAircraft->AtterratoIn == Airport;
}

float ScoredChallenge::DistanceTo(const SceneObject& object) const {
    return Distance(ActiveAircraft->Object().Position(), object.Position());
}

SceneObject* ScoredChallenge::RunwayEnd(int number) const {
    const Handle<SceneObject> airport = Scene::Find(Airport);
    // Inactive markers are searched too, as a runway end may be switched off in the scene.
    return airport->FindDescendant(fmt::format("runwaystart{}", number), Search::IncludeInactive);
}

} // namespace torvane
