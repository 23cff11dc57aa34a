/*
 * Flies a planned sortie while it logs and photographs what happens. Run sets up the game, the
 * Sortie that flies and the Observer, in that order, and FlyUntil calls back into Observer::Watch
 * as the flight goes on. Watch compares the active level with what it remembers from the last call
 * and turns the differences into lines and pictures. After the flight come the report, the
 * replay's pictures if asked for, and an exit code of 0 for a win alone.
 */
#include "sortie/FlyCommand.h"

#include "aircraft/Aircraft.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "levels/Level.h"
#include "menus/flight/MenuViewPause.h"
#include "sortie/ReplayShots.h"

#include <fmt/format.h>

#include <chrono>

namespace torvane {

namespace {

/// How long after a step begins its picture is taken: by then its message is on screen.
constexpr float StepShotDelay = 3.5f;

// Needs an active level that has an aircraft: both are used without a test.
void LogFlight(std::string_view event) {
    const Level& level = *Level::ActiveLevel;
    const Aircraft& aircraft = *level.ActiveAircraft;
    const Vec3 at = aircraft.Object().Position();
    fmt::print("{:7.1f} s  {:<12} at {:6.0f} {:5.0f} {:6.0f}  height {:4.0f}  heading {:3.0f}  {:3.0f} m/s\n",
               level.LevelTime, event, at.x, at.y, at.z, aircraft.Altitude, aircraft.Object().EulerAngles().y,
               aircraft.Velocita);
}

/// Notes the moments of a flight that matter, and photographs them if it is given a folder.
class Observer {
public:
    Observer(Runtime& game, std::filesystem::path folder, float traceInterval)
        : game(game), folder(std::move(folder)), traceInterval(traceInterval) {
        if (!this->folder.empty()) std::filesystem::create_directories(this->folder);
    }

    void Watch() {
        const Level& level = *Level::ActiveLevel;
        if (!level.Started) return;
        // A picture is taken when its delay has run out, or as soon as the step changes before
        // that, so that a short step gets one too. A step begun at 10 s is due at 13.5 s; if the
        // next begins at 12 s, the picture is taken then. This comes before `step` is brought up
        // to date, as the picture bears the number of the step that it was due for.
        if (Time::Now() >= stepShotDue || (level.CurrentStepIndex != step && stepShotDue < INFINITY)) {
            // Infinity stands for no picture due, which also keeps the second condition above from
            // firing again.
            stepShotDue = INFINITY;
            Photograph(fmt::format("step{}", step));
        }
        if (std::exchange(step, level.CurrentStepIndex) != step) {
            LogFlight(fmt::format("step {}", step));
            stepShotDue = Time::Now() + StepShotDelay;
        }

        const eAereoState state = level.ActiveAircraft->Stato;
        if (wasFlying && (IsOnGround(state) || IsOnDeck(state))) Note("touchdown");
        // The old value is tested first and the new one after it, so only the change into a crash
        // is noted, not each later call with the wreck.
        if (!std::exchange(crashed, IsCrash(state)) && crashed) Note("crash");
        // Set once the aircraft has climbed past 5, and kept through a low approach until it is on
        // the ground or deck. A take-off run is thus no touchdown, and a landing is noted once. It
        // must follow the test above, which needs the value from the last call.
        wasFlying = (wasFlying || level.ActiveAircraft->Altitude > 5) && !IsOnGround(state) && !IsOnDeck(state);
        // With an interval of 10, a flight resumed at 47.3 s logs one line at once and the next at
        // 50.
        if (traceInterval > 0 && level.LevelTime >= nextTrace) {
            // A resumed flight starts late on its clock: one line, then the next on the grid of the interval.
            while (nextTrace <= level.LevelTime) nextTrace += traceInterval;
            LogFlight("");
        }
    }

    void Note(std::string_view event) {
        LogFlight(event);
        Photograph(event);
    }

private:
    void Photograph(std::string_view name) {
        // The running number keeps the files in the order of the flight, as in 01-step0.png, and
        // keeps a second touchdown from overwriting the first.
        if (!folder.empty()) game.Capture().SavePng(folder / fmt::format("{:02}-{}.png", ++pictures, name));
    }

    Runtime& game;
    std::filesystem::path folder;
    float traceInterval, nextTrace = 0;
    int step = -1, pictures = 0;
    float stepShotDue = INFINITY;
    bool wasFlying = false, crashed = false;
};

} // namespace

void FlyCommand::Describe(OptionList& options) {
    plan.Describe(options);
    options.Optional("--shots", shots, "A folder for a picture of each step and of the touch-down");
    options.Optional("--trace", trace, "Log the aircraft's place every so many seconds");
    options.Optional("--until", until, "Leave the flight through the pause menu this many seconds in");
    options.Optional("--replay", replay,
                     "A folder for pictures of the replay, from each start point through each camera");
    options.Optional("--profile", profile,
                     "A data folder of the game to fly with, whose settings and records the flight changes");
    options.Flag("--continue", plan.Continue, "Resume the interrupted flight of entry 0601 along the plan");
    options.Optional("--language", language, "Such as german or korean, for the texts of the pictures");
    options.Size(display);
}

int FlyCommand::Run() {
    using Display = RuntimeOptions::Display;
    // Only pictures need a display, so a flight without them draws nothing.
    display.Output = shots.empty() && replay.empty() ? Display::None : Display::Offscreen;
    display.DataFolder = profile;
    ThrowawayGame game(display, plan.Seed);
    Master::SetLanguage(language);
    Sortie sortie(game, plan);
    Observer observer(game, shots, trace);

    const auto began = std::chrono::steady_clock::now();
    sortie.FlyUntil([&] {
        observer.Watch();
        if (until > 0 && Level::ActiveLevel->LevelTime >= until) {
            Scene::FindOfType<MenuViewPause>(Search::IncludeInactive)->Exit();
            // Zero switches the test off, so that the menu's Exit is called only once.
            until = 0;
        }
        // The callback only watches; it never asks for the flight to stop.
        return false;
    });
    const std::chrono::duration<float> wall = std::chrono::steady_clock::now() - began;

    const Level& level = *Level::ActiveLevel;
    LogFlight("end");
    if (!level.EndMessage.empty()) fmt::print("{}\n", level.EndMessage);
    if (level.ActiveAircraft->IsCrashed()) fmt::print("crashed into \"{}\"\n", level.ActiveAircraft->CollisionName);
    fmt::print("{}\n", sortie.Report(wall.count()));
    if (!replay.empty()) PhotographReplay(game, replay);
    return sortie.Outcome() == Sortie::Result::Win ? 0 : 1;
}

} // namespace torvane
