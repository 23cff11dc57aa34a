#include "sortie/MeasureCommand.h"

#include "aircraft/Aircraft.h"
#include "controls/InputManager.h"
#include "engine/physics/RigidBody.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "levels/Level.h"
#include "sortie/Sortie.h"
#include "sortie/pilot/TestPilot.h"

#include <fmt/format.h>

#include <fstream>

namespace torvane {

namespace {

constexpr float FrameSeconds = 0.02f;
constexpr float TestHeight = 2000; ///< Above the sea, where the top speed is measured.

struct Figures {
    std::string Type;
    float Mass = 0;         ///< kg at lift-off, with every tank full at brakes off.
    float Run = NAN;        ///< m from brakes off to lift-off.
    float RocketRun = NAN;  ///< The same with the take-off rockets lit at brakes off, for a type that has them.
    float TopSpeed = NAN;   ///< m/s in level flight at `TestHeight`, at full throttle.
    float StallSpeed = NAN; ///< m/s, clean, throttle closed.
};

Aircraft& Plane() {
    return *Level::ActiveLevel->ActiveAircraft;
}

/// Flies on with `manoeuvre` until it says that it is done, the flight ends or `limit` seconds of game time pass.
void FlyOwn(ThrowawayGame& game, Airmanship& air, float limit, const std::function<bool()>& manoeuvre) {
    for (float time = 0; time < limit && !Level::ActiveLevel->HasEnded(); time += FrameSeconds) {
        air.BeginFrame(FrameSeconds);
        if (manoeuvre()) return;
        game.Tick(FrameSeconds);
    }
}

/// The roll of the runway take-off, as the test pilot flies it; with `rockets`, it lights them at brakes off.
float MeasureRun(Sortie& sortie, bool rockets, Figures& figures) {
    std::optional<Vec3> start;
    bool rolling = false;
    float run = NAN;
    sortie.Pilot().Lingers = true;
    sortie.FlyUntil([&] {
        const Aircraft& plane = Plane();
        if (!Level::ActiveLevel->Started) return false;
        if (!start) {
            start = plane.Object().Position();
            if (rockets) InputManager::ActiveInputManager->SetLancio();
        }
        rolling = rolling || IsOnGround(plane.Stato);
        if (rolling && plane.Stato == eAereoState::INVOLO && std::isnan(run)) {
            run = Length(Horizontal(plane.Object().Position() - *start));
            figures.Mass = plane.Body().Mass;
        }
        return !std::isnan(run) && plane.Altitude > 150 && !plane.Vertical;
    });
    return run;
}

/// Level at full throttle until the speed stops growing.
void MeasureTopSpeed(ThrowawayGame& game, Airmanship& air, Figures& figures) {
    constexpr float Settled = 30; // Seconds without a gain of a tenth of a m/s.
    const float heading = HeadingOf(Plane().Object().Forward());
    float best = 0, still = 0;
    FlyOwn(game, air, 900, [&] {
        const Aircraft& plane = Plane();
        air.Hold(heading, {.Speed = 3 * plane.MaxSpeed, .Height = TestHeight});
        if (std::abs(plane.Object().Position().y - TestHeight) > 100) return false;
        still = plane.Velocita > best + 0.1f ? 0 : still + FrameSeconds;
        best = std::max(best, plane.Velocita);
        return still > Settled;
    });
    if (still > Settled) figures.TopSpeed = best;
}

/// Throttle closed and the nose held level, until the stall breaks.
void MeasureStall(ThrowawayGame& game, Airmanship& air, Figures& figures) {
    FlyOwn(game, air, 300, [&] {
        const Aircraft& plane = Plane();
        if (plane.Stallo) {
            figures.StallSpeed = plane.Velocita;
            return true;
        }
        air.Hands.Throttle(0);
        air.Hands.Flaps(false);
        air.HoldAttitude(2, 0);
        return false;
    });
}

Figures Measure(const std::string& type) {
    ThrowawayGame game;
    Sortie sortie(game, {.Entry = "0129", .Aircraft = type, .Fuel = 1});
    Figures figures{.Type = type};
    const bool hasRockets = Plane().MaxJATOPower > 0;
    figures.Run = MeasureRun(sortie, false, figures);
    Airmanship air;
    MeasureTopSpeed(game, air, figures);
    MeasureStall(game, air, figures);
    if (hasRockets) {
        Figures lit = figures;
        ThrowawayGame again;
        Sortie boosted(again, {.Entry = "0129", .Aircraft = type, .Fuel = 1});
        figures.RocketRun = MeasureRun(boosted, true, lit);
    }
    return figures;
}

std::string Cell(float value, const char* format) {
    return std::isnan(value) ? "—" : fmt::format(fmt::runtime(format), value);
}

} // namespace

void MeasureCommand::Describe(OptionList& options) {
    options.Optional("--aircraft", aircraft, "One type; by default all of them");
    options.Optional("--out", out, "A Markdown file for the table");
}

int MeasureCommand::Run() {
    std::vector<std::string> types;
    if (!aircraft.empty()) types.push_back(aircraft);
    else {
        ThrowawayGame game;
        for (const AircraftItem* item : Master::AircraftsAvailable) types.push_back(item->ID);
    }

    std::string table =
        "| Type | Mass at lift-off, kg | Take-off run, m | Stall speed, m/s (kn) | Top speed at 2000 m, m/s (km/h) |\n"
        "|---|--:|--:|--:|--:|\n";
    bool complete = true;
    for (const std::string& type : types) {
        const Figures figures = Measure(type);
        complete = complete && !std::isnan(figures.Run + figures.TopSpeed + figures.StallSpeed);
        const std::string run =
            Cell(figures.Run, "{:.0f}") +
            (std::isnan(figures.RocketRun) ? "" : Cell(figures.RocketRun, " ({:.0f} with rockets)"));
        const std::string row =
            fmt::format("| {} | {:.0f} | {} | {} ({}) | {} ({}) |\n", figures.Type, figures.Mass, run,
                        Cell(figures.StallSpeed, "{:.1f}"), Cell(figures.StallSpeed * 1.94384f, "{:.0f}"),
                        Cell(figures.TopSpeed, "{:.0f}"), Cell(figures.TopSpeed * 3.6f, "{:.0f}"));
        fmt::print("{}", row);
        table += row;
    }
    if (!out.empty()) std::ofstream(out) << table;
    return complete ? 0 : 1;
}

} // namespace torvane
