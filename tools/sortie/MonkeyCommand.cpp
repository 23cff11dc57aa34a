/*
 * Plays the game with random input and stops at the first sign of trouble. Each frame, Run lets
 * the Monkey feed some input, ticks the game so that it acts on it, and checks the flight's
 * numbers. It also watches the name of the scene and view: one that stands too long is handed to
 * TryToLeave. Trouble is reported by throwing, so the closing line of JSON is printed only after a
 * run that lasted its full time.
 */
#include "sortie/MonkeyCommand.h"

#include "aircraft/Aircraft.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "levels/Level.h"
#include "menus/framework/MenuMaster.h"
#include "sortie/ThrowawayGame.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <random>
#include <unistd.h>

namespace torvane {

namespace {

constexpr float FrameSeconds = 1.0f / 30;
/// A view that has stood this long, in seconds of the real-time clock, is tried for a way out.
constexpr float PatienceSeconds = 90;

/// Keys that do something somewhere: the flight's, the menus' and a gamepad's.
constexpr std::array Keys{Key::Up,
                          Key::Down,
                          Key::Left,
                          Key::Right,
                          Key::Return,
                          Key::Escape,
                          Key::Tab,
                          Key::Space,
                          Key::Backspace,
                          KeyOf('s'),
                          KeyOf('x'),
                          KeyOf('b'),
                          KeyOf('g'),
                          KeyOf('f'),
                          KeyOf('a'),
                          KeyOf('d'),
                          KeyOf('t'),
                          KeyOf('r'),
                          KeyOf('q'),
                          KeyOf('v'),
                          KeyOf('h'),
                          KeyOf('l'),
                          KeyOf('m'),
                          Key::PadSouth,
                          Key::PadEast,
                          Key::PadStart,
                          Key::PadSelect,
                          Key::PadLeftShoulder,
                          Key::PadRightShoulder,
                          Key::PadUp,
                          Key::PadDown,
                          Key::PadLeft,
                          Key::PadRight};

// The second field of statm is the resident size in pages; the first is read only to get past it.
// With pages of 4096 bytes, 50,000 pages give 204.8. If the file can't be read, the result is 0.
double ResidentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

bool IsFinite(Vec3 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

/// What is on the screen: the scene and the view shown in it.
std::string Where() {
    const MenuView* view = MenuMaster::instance ? MenuMaster::instance->ActiveMenuView.Get() : nullptr;
    return fmt::format("{}/{}", Scene::Name(), view ? view->Object().Name : "");
}

/// Views in which standing still is what they are for, or where the player is meant to be kept.
bool MayStay(std::string_view where) {
    // The slash makes the whole view name count, so a view called PreLoading would not match.
    return where.ends_with("/InGame") || where.ends_with("/LoadingTerrain") || where.ends_with("/Loading");
}

class Monkey {
public:
    explicit Monkey(int seed) : random(static_cast<std::uint32_t>(seed)) {}

    /// One frame's mischief, if any.
    void Play() {
        // One draw picks the action, so the limits add up: 8% of frames tap a key, 4% click, 1%
        // drag, 3% hold or release, and the other 84% do nothing. A roll of 0.14 fails the first
        // three tests and holds or releases.
        const float roll = Uniform(0, 1);
        if (roll < 0.08f) {
            const Key key = Keys[random() % Keys.size()];
            Note(fmt::format("tap {}", static_cast<int>(key)));
            InputFeed::Tap(key);
        } else if (roll < 0.12f) Click(RandomPoint());
        else if (roll < 0.13f) Drag();
        else if (roll < 0.16f) HoldOrRelease();
    }

    /// Throws when nothing on the screen leads out of it.
    void TryToLeave(ThrowawayGame& game) {
        const std::string before = Where();
        for (int press = 0; press < 3 && Where() == before; ++press) {
            InputFeed::Tap(Key::Escape);
            game.Advance(1.5f, 1 / FrameSeconds);
        }
        // The list is made once, for the view left after the Escape presses. The name is compared
        // again before each button is used, because the buttons belong to that view and must not
        // be touched once another has replaced it.
        for (const Button* button : Buttons()) {
            if (Where() != before) return;
            Click(Canvas::ToScreen(Vec2(button->Object().Position())));
            game.Advance(1.5f, 1 / FrameSeconds);
        }
        if (Where() == before) throw std::runtime_error(fmt::format("nothing leads out of {}", before));
    }

    /// The last things done, oldest first.
    std::string Recent() const {
        std::string text;
        for (const std::string& note : recent) text += note + "; ";
        return text;
    }

private:
    void Note(std::string text) {
        // Drops the oldest before adding, so at most 20 notes are kept. Only key actions are
        // noted, not clicks or drags.
        if (recent.size() == 20) recent.pop_front();
        recent.push_back(fmt::format("{:.1f} s {}", Time::Real(), text));
    }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    // In canvas units from the centre, 768 high and as wide as the canvas. Braces fix the order of
    // the two draws, x before y, which a seed needs to repeat its game.
    Vec2 RandomPoint() { return Canvas::ToScreen({Uniform(-0.5f, 0.5f) * Canvas::Size().x, Uniform(-384, 384)}); }

    static void Click(Vec2 pixel) {
        InputFeed::MoveMouse(pixel);
        InputFeed::SetMouseButton(MouseButton::Left, true);
        InputFeed::SetMouseButton(MouseButton::Left, false);
    }

    // The finger goes down, moves and lifts before the next tick.
    void Drag() {
        InputFeed::SetFinger(1, RandomPoint());
        InputFeed::SetFinger(1, RandomPoint());
        InputFeed::LiftFinger(1, Uniform(0, 1) < 0.2f);
    }

    void HoldOrRelease() {
        // Only the first twelve of Keys, from Up to 'b', are ever held, so the order of that list
        // matters. Holds and releases are not paired: a key can stay down for many frames, and one
        // that is up can be released.
        const Key key = Keys[random() % 12];
        const bool down = Uniform(0, 1) < 0.5f;
        Note(fmt::format("{} {}", down ? "hold" : "release", static_cast<int>(key)));
        InputFeed::SetKey(key, down);
    }

    /// The buttons of the view shown, or of the whole scene when there are no menus.
    static std::vector<const Button*> Buttons() {
        const MenuView* view = MenuMaster::instance ? MenuMaster::instance->ActiveMenuView.Get() : nullptr;
        std::vector<const Button*> found;
        if (view)
            for (const Button* button : view->Object().GetAllInChildren<Button>()) found.push_back(button);
        return found;
    }

    // All choices draw from this one generator, so an added or removed draw changes everything
    // that follows for a given seed.
    std::mt19937 random;
    std::deque<std::string> recent;
};

/// Throws at the first number of the flight that is not finite.
void CheckNumbers() {
    const Level* level = Level::ActiveLevel;
    // Menus have no flight to check.
    if (!level || !level->ActiveAircraft) return;
    const Aircraft& aircraft = *level->ActiveAircraft;
    const std::pair<const char*, bool> checks[] = {
        {"position", IsFinite(aircraft.Object().Position())}, {"velocity", IsFinite(aircraft.Body().Velocity)},
        {"speed", std::isfinite(aircraft.Velocita)},          {"altitude", std::isfinite(aircraft.Altitude)},
        {"level time", std::isfinite(level->LevelTime)},
    };
    for (const auto& [name, finite] : checks)
        if (!finite)
            throw std::runtime_error(fmt::format("the aircraft's {} is not finite in {}, in state {}, at {:.1f} s",
                                                 name, Where(), static_cast<int>(aircraft.Stato), level->LevelTime));
}

} // namespace

void MonkeyCommand::Describe(OptionList& options) {
    options.Optional("--seed", seed, "The same seed plays the same game");
    options.Optional("--minutes", minutes, "Minutes of play");
}

int MonkeyCommand::Run() {
    ThrowawayGame game({}, static_cast<std::uint32_t>(seed));
    game.Enter("start");
    Monkey monkey(seed);

    std::string shown = Where();
    float shownSince = Time::Real();
    int scenes = 0;
    double settledMemory = 0; ///< Once the tenth scene has loaded, when every kind of scene has had its first visit.
    while (Time::Real() < minutes * 60) {
        monkey.Play();
        game.Tick(FrameSeconds);
        // The notes are printed before the same exception goes on its way. TryToLeave is called
        // outside this block, so its failure carries only its own message.
        try {
            CheckNumbers();
        } catch (const std::exception&) {
            fmt::print(stderr, "after: {}\n", monkey.Recent());
            throw;
        }
        if (const std::string here = Where(); here != shown) {
            // Counts a change of scene, not of view: from start/A to start/B adds 0, from start/A
            // to worldmap/A adds 1.
            scenes += here.substr(0, here.find('/')) != shown.substr(0, shown.find('/'));
            // The count can stay at 10 through several changes of view, so the test for 0 keeps
            // the first reading. A run with fewer than ten loads reports 0.
            if (scenes == 10 && settledMemory == 0) settledMemory = ResidentMegabytes();
            shown = here;
            shownSince = Time::Real();
        } else if (Time::Real() - shownSince > PatienceSeconds && !MayStay(here)) {
            monkey.TryToLeave(game);
            // Taking the new name here restarts the wait, and also means that a scene reached by
            // TryToLeave is not added to the count.
            shown = Where();
            shownSince = Time::Real();
        }
        // Quitting does not end the run; play goes on from the start scene until the time is up.
        if (game.QuitRequested()) game.Enter("start");
    }
    fmt::print(R"({{"seed": {}, "minutes": {}, "scene_loads": {}, "memory_mb_at_10_loads": {:.0f}, )"
               R"("memory_mb_at_end": {:.0f}, "result": "ok"}})"
               "\n",
               seed, minutes, scenes, settledMemory, ResidentMegabytes());
    return 0;
}

} // namespace torvane
