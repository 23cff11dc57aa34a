/*
 * Opens a free flight at any point of the real world by registering a level template of its own
 * and selecting a copied entry that names it. The constructor returns once the world there has
 * loaded; after that, each call to Carry moves the aircraft and runs one frame.
 */
#include "sortie/WorldFlight.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "levels/Level_Replay.h"
#include "levels/PlayBox.h"
#include "levels/steps/FlightSteps.h"

namespace torvane {
namespace {

constexpr std::string_view FreeFlightEntry = "0604";

class Level_Anywhere : public Level_Replay {
public:
    explicit Level_Anywhere(const WorldFlight::Start& start) : start(start) {
        RandomStart = false;
        StartY = start.Altitude;
        StartRotationY = start.Heading;
        StartSpeed = 200;
        StartPotenza = 0.7f;
        StartCarrello = eGearState::UP;
    }

    void OnCreate() override {
        // The base class sets itself up first; the world and the step are then added to it.
        Level_Replay::OnCreate();
        KW_WorldManager::instance->LoadWorld(start.Latitude, start.Longitude);
        AddStep<LevelStep_FreeFlight>();
    }

private:
    WorldFlight::Start start;
};

} // namespace

WorldFlight::WorldFlight(ThrowawayGame& game, const Start& start) : game(game) {
    // Captures `start` by value, because the template stays registered after the constructor
    // returns.
    Scene::RegisterTemplate("Levels/anywhere", [start](SceneObject& level) { level.Add<Level_Anywhere>(start); });
    Master::SelectedPlayBox = std::make_shared<PlayBox>(*PlayBox::Find(FreeFlightEntry));
    Master::SelectedPlayBox->levelName = "anywhere";
    // Fifteen degrees of longitude make an hour: 6 local at 150 east is 6 - 10 = -4, which wraps
    // to 20 UTC.
    Master::SelectedPlayBox->weather = {
        Repeat(start.LocalHour - start.Longitude / 15, 24), KW_WeatherType::Clear, KW_CloudType::Few, 3000, 0, 0};
    game.Enter(SceneName);
    Settle();
    Level::ActiveLevel->SetResumed();
}

SceneObject& WorldFlight::Plane() const {
    return Level::ActiveLevel->ActiveAircraft->Object();
}

void WorldFlight::Settle() {
    while (World().IsLoading()) game.Tick(Time::Step);
}

void WorldFlight::Carry(float metresPerSecond) {
    if (!Master::Paused()) {
        Aircraft& aircraft = *Level::ActiveLevel->ActiveAircraft;
        // Refilled every frame, so that distance never empties the tanks.
        aircraft.FuelLeft = aircraft.InitialFuel;
        // Drops pitch and roll but keeps the heading, so the move stays level.
        Plane().SetEulerAngles({0, HeadingOf(Plane().Forward()), 0});
        const Vec3 move = Plane().Forward() * metresPerSecond * Time::Step * Time::Scale();
        World().ChangeAircraftPosition(Plane().Position() + move);
        // The cameras move by the same amount, or the aircraft would jump away from them.
        Level::ActiveLevel->CameraGroup->Shift(move);
    }
    game.Tick(Time::Step);
}

} // namespace torvane
