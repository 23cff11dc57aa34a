/*
 * Tours the airports by loading the same scene again and again. OnCreate reads the index and the
 * view from Settings, chooses a start on the runway or in the air, and loads the world at that
 * airport. Next stores the following pair before it reloads, since the members do not outlast the
 * load.
 */
#include "levels/simulator/Level_TestAirports.h"

#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "levels/steps/FlightSteps.h"
#include "levels/steps/TakeOffSteps.h"
#include "world/KW_Airport.h"
#include "world/KW_Main.h"
#include "world/KW_WorldManager.h"

#include <fmt/format.h>

namespace torvane {

void Level_TestAirports::OnCreate() {
    StartCarrello = eGearState::DOWN;
    if (StartFromIndex >= 0) {
        Settings::SetInt(ViewKey, 0);
        Settings::SetInt(IndexKey, StartFromIndex);
    }
    index = Settings::GetInt(IndexKey, 0);
    // Any stored view above 1 counts as 1.
    test = std::min(Settings::GetInt(ViewKey, 0), 1);
    if (test == 1) {
        StartCarrello = eGearState::UP;
        StartSpeed = 200;
        StartPotenza = 1;
    }
    RandomStart = false;
    Level_Replay::OnCreate();

    KW_Main::Init();
    // Past the last airport the tour starts again.
    if (index < 0 || index >= static_cast<int>(KW_Main::Airports.size())) {
        // With 5 airports, a stored index of 5 becomes 0, in the settings as well, so that Next
        // counts on from there.
        index = 0;
        Settings::SetInt(IndexKey, index);
    }
    const KW_Airport& airport = *KW_Main::Airports[static_cast<std::size_t>(index)];
    KW_WorldManager::instance->LoadWorld(airport.Latitude, airport.Longitude);
    if (test != 0) AddStep<LevelStep_FreeFlight>().Target(airport.Ident).Orders("msg_freeflight");
    else AddStep<LevelStep_TakeOff>().Target(airport.Ident).Within(1000).Orders("msg_takeoffairbase");
    if (ShowButtonText) ShowButtonText(fmt::format("NEXT {}", index));
}

// Goes straight into the mission. In the view from above the aircraft is pitched by 88 degrees,
// after StartMission has run.
void Level_TestAirports::StartIntro() {
    InputManager::ActiveInputManager->SetCalibration();
    StartMission();
    InputManager::ActiveInputManager->SetResumed();
    if (test == 1) ActiveAircraft->Object().SetEulerAngles({88, 0, 0});
}

// From airport 4 on the runway the stored pairs run (4, 1), then (5, 0). An index past the end is
// stored as it is and put right by OnCreate.
void Level_TestAirports::Next() {
    if (test == 1) {
        Settings::SetInt(ViewKey, 0);
        Settings::SetInt(IndexKey, index + 1);
    } else {
        Settings::SetInt(ViewKey, test + 1);
    }
    Scene::Load(Scene::Name());
}

} // namespace torvane
