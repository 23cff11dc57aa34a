#include "sortie/BenchCommand.h"

#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "levels/PlayBox.h"
#include "menus/framework/MenuMaster.h"
#include "sortie/Sortie.h"
#include "sortie/WorldFlight.h"
#include "sortie/pilot/TestPilot.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <variant>

namespace torvane {

namespace {

using Clock = std::chrono::steady_clock;

/// The catalogue entry whose flight the mission load loads.
constexpr std::string_view LoadedEntry = "0101";

/// Frames drawn before the timing starts: the first ones compile shaders and send textures to the card.
constexpr int WarmFrames = 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Milliseconds of processor time that every thread of this process has used so far, the rasteriser's included.
double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return 1e3 * double(used.tv_sec) + 1e-6 * double(used.tv_nsec);
}

/// What a case measured: the wall time of each frame or load, and the processor time that all of them took.
struct Timings {
    std::vector<double> Wall;
    double Processor = 0;
    /// Whether the first one is told apart: a process's first load compiles what later ones find ready.
    bool ShowsFirst = false;

    /// Times one frame or load, counting its processor time when `counted`.
    void Time(const std::function<void()>& work, bool counted = true) {
        const Clock::time_point start = Clock::now();
        const double processorStart = ProcessorMilliseconds();
        work();
        if (!counted) return;
        Wall.push_back(MillisecondsSince(start));
        Processor += ProcessorMilliseconds() - processorStart;
    }
};

/// A moment of a flight, drawn frame after frame.
struct FlightCase {
    std::string_view Entry;
    std::string_view Detail; ///< "Low", "Medium" or "Full".
    float At;                ///< Seconds into the flight.
    int View;                ///< As the view button counts.
};

/// A moment in the menus.
struct MenuCase {
    std::string_view View; ///< Empty for the one that the scene opens on.
};

/// Something loaded again and again, from nothing to its first drawn frame.
struct LoadCase {
    enum class What { Mission, World } Kind;
    int Times;
};

using Case = std::variant<FlightCase, MenuCase, LoadCase>;

const std::vector<std::pair<std::string_view, Case>> Cases = {
    {"deck_low", FlightCase{"0126", "Low", 2, 0}},
    {"deck_full", FlightCase{"0126", "Full", 2, 0}},
    {"canyon_low", FlightCase{"0201", "Low", 40, 0}},
    {"canyon_inside", FlightCase{"0201", "Low", 120, 0}},
    {"cockpit_low", FlightCase{"0127", "Low", 30, 1}},
    {"storm_full", FlightCase{"0104", "Full", 30, 0}},
    {"airport_low", FlightCase{"0601", "Low", 5, 0}},
    {"airport_full", FlightCase{"0601", "Full", 5, 0}},
    {"menu", MenuCase{""}},
    {"home", MenuCase{"Home"}},
    {"hangar", MenuCase{"Hangar"}},
    {"map", MenuCase{"World"}},
    {"load_mission", LoadCase{LoadCase::What::Mission, 5}},
    {"load_world", LoadCase{LoadCase::What::World, 3}},
};

void ChooseDetail(std::string_view detail) {
    Settings::SetString("DetailLevel", fmt::format("Details {}", detail));
    QualitySet::Init();
}

/// A frame as the player gets it: input, the simulation, and the picture, waited for until it is fully drawn.
void TimeFrame(Timings& timings, const std::function<void()>& tick, bool counted) {
    timings.Time(
        [&] {
            tick();
            Graphics::DrawFrame();
            Graphics::Finish();
        },
        counted);
}

Timings Measure(const FlightCase& moment, ThrowawayGame& game, int frames) {
    ChooseDetail(moment.Detail);
    Master::SetCameraView(moment.View);
    Sortie sortie(game, {.Entry = std::string(moment.Entry)});
    sortie.Pilot().Lingers = true;
    const Level& level = *Level::ActiveLevel;
    sortie.FlyUntil([&] { return level.LevelTime >= moment.At; });
    // A player's briefing lasts long enough for the surfaces drawn ahead, which would otherwise fall in timed frames.
    Graphics::FinishWarmUp();

    Timings timings;
    for (int frame = -WarmFrames; frame < frames; ++frame)
        TimeFrame(
            timings, [&] { sortie.FlyUntil([] { return true; }); }, frame >= 0);
    return timings;
}

Timings Measure(const MenuCase& moment, ThrowawayGame& game, int frames) {
    ChooseDetail("Full");
    game.Enter("menu");
    if (Scene::Name() != "menu") throw std::runtime_error("there is no menu scene");
    if (!moment.View.empty()) {
        if (!MenuMaster::instance) throw std::runtime_error("the menu scene has no menus");
        MenuMaster::instance->LoadViewImmediate(moment.View);
    }
    game.Advance(2);
    Timings timings;
    for (int frame = -WarmFrames; frame < frames; ++frame)
        TimeFrame(
            timings, [&] { game.Tick(1.0f / 50); }, frame >= 0);
    return timings;
}

Timings Measure(const LoadCase& load, ThrowawayGame& game, int /*frames*/) {
    ChooseDetail("Low");
    // Before a player's first load the menus have shown, have drawn the chosen flight's surfaces ahead of need and
    // have prepared its scene.
    const bool mission = load.Kind == LoadCase::What::Mission;
    const std::string_view scene =
        mission ? std::string_view(PlayBox::Find(LoadedEntry)->OwnScene()) : WorldFlight::SceneName;
    Graphics::BeginWarmUp(scene);
    Scene::Prepare(scene);
    Graphics::FinishWarmUp();
    Scene::AwaitPreparation();
    // And the menus' frames have sent what it painted to the card.
    Graphics::FinishWarmUp();
    Timings timings{.ShowsFirst = true};
    for (int time = 0; time < load.Times; ++time) {
        timings.Time([&] {
            if (mission) {
                Sortie sortie(game, {.Entry = std::string(LoadedEntry)});
                game.Tick(1.0f / 50);
            } else {
                WorldFlight flight(game, {});
            }
            Graphics::DrawFrame();
            Graphics::Finish();
        });
    }
    return timings;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void Print(std::string_view name, Timings timings) {
    std::vector<double>& times = timings.Wall;
    const std::string first = timings.ShowsFirst ? fmt::format(R"(, "first_ms": {:.1f})", times.front()) : "";
    std::ranges::sort(times);
    const std::size_t p99 = std::max<std::size_t>(1, std::size_t(std::ceil(0.99 * double(times.size())))) - 1;
    fmt::print(R"({{"case": "{}", "median_ms": {:.1f}, "p99_ms": {:.1f}{}, "processor_ms": {:.1f}, "peak_mb": {:.0f}}})"
               "\n",
               name, times[times.size() / 2], times[p99], first, timings.Processor / double(times.size()),
               PeakMegabytes());
}

/// Runs one case in a process of its own; false when that process failed.
bool RunApart(std::string_view name, int frames, const RuntimeOptions& display) {
    std::vector<std::string> arguments = {"sortie",   "bench",
                                          "--case",   std::string(name),
                                          "--frames", std::to_string(frames),
                                          "--size",   fmt::format("{}x{}", display.Width, display.Height)};
    if (!display.DataFolder.empty()) arguments.insert(arguments.end(), {"--data-dir", display.DataFolder.string()});
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

void BenchCommand::Describe(OptionList& options) {
    options.Optional("--case", only, "One case alone, such as deck_low");
    options.Optional("--frames", frames, "Frames to time in each case");
    options.Size(display);
    options.Optional("--data-dir", dataFolder, "The player's folder, where compiled programs are kept between runs");
}

int BenchCommand::Run() {
    if (frames < 1) throw std::runtime_error("--frames must be 1 or more");
    display.DataFolder = dataFolder;
    if (only.empty()) {
        int failed = 0;
        for (const auto& [name, moment] : Cases) {
            std::fflush(stdout);
            if (RunApart(name, frames, display)) continue;
            fmt::print(R"({{"case": "{}", "error": "it could not be measured"}})"
                       "\n",
                       name);
            ++failed;
        }
        return failed == 0 ? 0 : 1;
    }

    const auto found = std::ranges::find(Cases, only, &std::pair<std::string_view, Case>::first);
    if (found == Cases.end()) throw std::runtime_error(fmt::format("no case \"{}\"", only));
    ThrowawayGame game(display);
    Print(only, std::visit([&](const auto& moment) { return Measure(moment, game, frames); }, found->second));
    return 0;
}

} // namespace torvane
