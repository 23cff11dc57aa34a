/*
 * This is the frame that the lessons share. OnCreate builds the level and then asks the lesson for
 * its steps; InitMission completes the map of controls, which Hide, Lock and Retire look up by
 * name. A lesson's own InitMission must therefore call this one before it touches the view button.
 * During the flight OnStep also watches the height, for those lessons that give a band.
 */
#include "levels/lessons/Level_Tutorial.h"

#include "aircraft/Aircraft.h"
#include "aircraft/StateManager.h"
#include "cockpit/GUIMessage.h"
#include "controls/SingleControlManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "game/Master.h"
#include "game/maths/Units.h"
#include "levels/PlayBox.h"
#include "levels/steps/ControlNames.h"
#include "levels/steps/FlightSteps.h"
#include "navigation/KW_NavigationManager.h"

#include <fmt/format.h>

namespace torvane {

void Level_Tutorial::OnCreate() {
    Level::OnCreate();
    Master::SetCameraView(Views::Outside);
    // Lesson 0 is left out of this restriction.
    if (number > 0) ActiveAircraft->NoLoop = true;
    ListSteps();
}

void Level_Tutorial::OnStep(float dt) {
    Level_Replay::OnStep(dt);
    WatchHeight();
}

/// Too low counts only far from the target and out of a climb, as after a launch the climb starts low.
void Level_Tutorial::WatchHeight() {
    constexpr float Again = 12;            // Seconds between two calls.
    constexpr float FarFromTarget = 12000; // Metres.
    constexpr float CallSeconds = 8;
    const auto band = Band();
    if (!band || Master::GameState != eGameState::PLAYING || ActiveAircraft->Stato != eAereoState::INVOLO ||
        GUIMessage->isProcessingAMessage() || LevelTime < nextHeightCall)
        return;
    const float feet = ActiveAircraft->Altitude / Units::Foot;
    const KW_NavigationManager* navigation = KW_NavigationManager::instance;
    // Without navigation the distance is unknown, and the aircraft never counts as too low.
    const bool far = navigation && navigation->NavigationState.Distance > FarFromTarget;
    // With a band of 1000 to 5000, level flight at 900 ft and 13 km from the target is too low;
    // the same height in a climb, or 10 km out, is not.
    const bool high = feet > band->High, low = far && feet < band->Low && ActiveAircraft->Velocity.y <= 0;
    if (!high && !low) return;
    GUIMessage->DisplayMessage(NameControls(Localization::Get(high ? "msg_tutorial_high" : "msg_tutorial_low")),
                               CallSeconds);
    nextHeightCall = LevelTime + Again;
}

void Level_Tutorial::LoadWeatherSet() {
    LoadWeather(KW_Weather(16, KW_WeatherType::Clear, KW_CloudType::Few, 4000, 0, 0));
}

void Level_Tutorial::InstantiateControls() {
    // An empty answer leaves the mode as it is. The choice must be made before the base call
    // creates the controls.
    if (const auto full = FullControls()) StateManager::ActiveStateManager->ControlModeFull = *full;
    Level::InstantiateControls();
}

void Level_Tutorial::InitMission() {
    Level::InitMission();
    Handle<SingleControlManager> viewButton;
    // The event passes the handle by reference, so whoever owns the button can fill it in.
    ViewButtonWanted.Raise(viewButton);
    SingleControls["View"] = viewButton;
    Lock({"RadarButton"});
}

void Level_Tutorial::RecordWin() {
    Master::SelectedPlayBox->SaveScore(LevelTime);
}

std::string Level_Tutorial::KeyOf(int text) const {
    // Lesson 3 and text 10 give msg_tutorial03_10.
    return fmt::format("msg_tutorial0{}_{}", number, text);
}

LevelStep& Level_Tutorial::AtOnce(LevelStep& step) {
    step.Message->delay = 0;
    return step;
}

// Takes two texts, radarText and the one 10 above it, so a caller goes on at radarText + 20.
void Level_Tutorial::FollowPointer(int radarText, std::string_view radioCall) {
    Teach(radarText, 8, "Radar", "Radar");
    Teach(radarText + 10, 10, "Radar", "PointTo");
    LevelStep& leg = AddStep<LevelStep_FlyTo>().Within(12000).Calls(radioCall);
    leg.Says(TextMessageEntity::CreateLocalized("", 0, 6, "Radar", "PointTo"));
}

void Level_Tutorial::AimEveryStepAt(std::string_view target) {
    // This replaces targets set earlier, and steps added later are not reached.
    for (const auto& step : Steps) step->Target(target);
}

SingleControlManager& Level_Tutorial::Control(std::string_view name) const {
    // A name that is not in the map throws, so the controls must exist before a lesson names them.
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
    // The control is locked, with startDisabled set, before it is told to start again.
    Control(control).Object().Send("Start");
}

} // namespace torvane
