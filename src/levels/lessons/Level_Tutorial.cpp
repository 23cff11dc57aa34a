#include "levels/lessons/Level_Tutorial.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "controls/SingleControlManager.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "levels/steps/FlightSteps.h"
#include "menus/flight/MenuViewInGame.h"

#include <fmt/format.h>

namespace torvane {

void Level_Tutorial::OnCreate() {
    Level::OnCreate();
    Master::SetCameraView(Views::Outside);
    if (number > 0) ActiveAircraft->NoLoop = true;
    ListSteps();
}

void Level_Tutorial::LoadWeatherSet() {
    LoadWeather(KW_Weather(16, KW_WeatherType::Clear, KW_CloudType::Few, 4000, 0, 0));
}

void Level_Tutorial::InstantiateControls() {
    if (const auto full = FullControls()) StateManager::ActiveStateManager->ControlModeFull = *full;
    Level::InstantiateControls();
}

void Level_Tutorial::InitMission() {
    Level::InitMission();
    SingleControls["View"] = Scene::FindOfType<MenuViewInGame>(Search::IncludeInactive)->BtnView;
    Hide({"View"});
    Lock({"RadarButton"});
}

void Level_Tutorial::RecordWin() {
    Master::SelectedPlayBox->SaveScore(LevelTime);
}

std::string Level_Tutorial::KeyOf(int text) const {
    return fmt::format("msg_tutorial0{}_{}", number, text);
}

LevelStep& Level_Tutorial::AtOnce(LevelStep& step) {
    step.Message->delay = 0;
    return step;
}

void Level_Tutorial::FollowPointer(int radarText, std::string_view radioCall) {
    Teach(radarText, 8, "Radar", "Radar");
    Teach(radarText + 10, 10, "Radar", "PointTo");
    LevelStep& leg = AddStep<LevelStep_FlyTo>().Within(12000).Calls(radioCall);
    leg.Says(TextMessageEntity::CreateLocalized("", 0, 6, "Radar", "PointTo"));
}

void Level_Tutorial::AimEveryStepAt(std::string_view target) {
    for (const auto& step : Steps) step->Target(target);
}

SingleControlManager& Level_Tutorial::Control(std::string_view name) const {
    return *SingleControls.at(std::string(name));
}

void Level_Tutorial::Hide(Names controls) {
    for (const auto name : controls) Control(name).Object().SetActive(false);
}

void Level_Tutorial::Lock(Names controls, bool locked) {
    for (const auto name : controls) {
        Control(name).startDisabled = locked;
        Control(name).SetControlsDisabled(locked);
    }
}

void Level_Tutorial::Retire(std::string_view control) {
    Lock({control});
    Control(control).Object().Send("Start");
}

} // namespace torvane
