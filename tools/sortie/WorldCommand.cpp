/*
 * Opens the world at a chosen place, carries the aircraft straight on and prints one line of JSON
 * with load times, the longest frame and the memory in use. Run times the database first, then the
 * opening of the flight, then the journey in two halves with a memory reading after each.
 * Comparing the two readings shows whether memory keeps growing with distance.
 */
#include "sortie/WorldCommand.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <unistd.h>

namespace torvane {
namespace {

constexpr float CarrySpeed = 2000; ///< m/s

/// Of this thread's processor time, so that other programs do not count.
double Milliseconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double before = now();
    work();
    return now() - before;
}

// The second number in statm is the resident size in pages: 50,000 pages of 4096 bytes give 204.8.
// If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Carries the aircraft on, and gives the longest frame that the loading view did not cover.
double Travel(WorldFlight& flight, float kilometres) {
    double longest = 0;
    // Goes on past the distance while the game is paused, so that a load under way at the end is
    // finished. With no distance and no pause it returns 0 at once.
    for (float left = kilometres; left > 0 || Master::Paused();) {
        const KW_Coordinate from = flight.World().CurrentCoordinate();
        const bool coveredBefore = Master::Paused();
        const double frame = Milliseconds([&] { flight.Carry(CarrySpeed); });
        // A frame in which the pause begins or ends is left out as well.
        if (!coveredBefore && !Master::Paused()) longest = std::max(longest, frame);
        left -= flight.World().CurrentCoordinate() - from;
    }
    return longest;
}

} // namespace

void WorldCommand::Describe(OptionList& options) {
    options.Optional("--lat", start.Latitude, "Degrees north");
    options.Optional("--lon", start.Longitude, "Degrees east");
    options.Optional("--altitude", start.Altitude, "Metres above the sea");
    options.Optional("--heading", start.Heading, "Degrees");
    options.Optional("--hour", start.LocalHour, "Local time");
    options.Optional("--detail", detail, "Low, Medium or Full");
    options.Optional("--travel", kilometres, "Kilometres to carry the aircraft straight on");
    options.Optional("--out", picture, "A PNG file for the view at the end");
    options.Size(runtime);
}

int WorldCommand::Run() {
    if (!picture.empty()) runtime.Output = RuntimeOptions::Display::Offscreen;
    ThrowawayGame game(runtime);
    Settings::SetString("DetailLevel", "Details " + detail);
    QualitySet::Init();
    // Start-up may have filled the database already, so it is emptied to make the next line time a
    // full load.
    KW_Main::initialized = false;
    KW_Main::Airports.clear();
    const double database = Milliseconds(KW_Main::Init);

    // Optional, so that the flight can be built inside the timed call and still outlive it.
    std::optional<WorldFlight> flight;
    const double load = Milliseconds([&] { flight.emplace(game, start); });
    game.Advance(2);
    const double firstHalf = Travel(*flight, kilometres / 2);
    const double memoryHalfway = ResidentMegabytes();
    const double longestFrame = std::max(firstHalf, Travel(*flight, kilometres / 2));
    const double memory = ResidentMegabytes();
    // Taken after the last memory reading, so that the picture does not count towards it.
    if (!picture.empty()) game.Capture().SavePng(picture);

    fmt::print(R"({{"latitude": {:.3f}, "longitude": {:.3f}, "databaseMs": {:.0f}, "loadMs": {:.0f}, )"
               R"("longestFrameMs": {:.1f}, "halfwayMB": {:.0f}, "endMB": {:.0f}}})"
               "\n",
               flight->World().CurrentLatitude, flight->World().CurrentLongitude, database, load, longestFrame,
               memoryHalfway, memory);
    return 0;
}

} // namespace torvane
