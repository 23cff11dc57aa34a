/*
 * Sets up a map, then plays, photographs or times it. Run starts the game, fills the shared flight
 * plan in KW_Main from the route, and either enters the planner's scene itself or leaves it to
 * RunFlight to start a flight and open the map from there. Both ways end in Show, which acts on
 * the window, picture and timing options.
 */
#include "sortie/MapCommand.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "map/MapManager.h"
#include "map/MapMove.h"
#include "menus/flight/MenuViewInGame.h"
#include "menus/framework/MenuMaster.h"
#include "sortie/ThrowawayGame.h"
#include "sortie/WorldFlight.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <sstream>

namespace torvane {

namespace {

using Clock = std::chrono::steady_clock;

// Takes copies, which it sorts; neither list may be empty. The median is the element at half the
// size, so of 50 times it is the 26th, with no averaging.
void PrintTimes(std::string_view name, std::vector<double> times, std::vector<double> ticks) {
    std::ranges::sort(times);
    std::ranges::sort(ticks);
    fmt::print("{:5}: {} frames, best {:.1f} ms, median {:.1f} ms, worst {:.1f} ms; before drawing: median {:.1f} ms, "
               "worst {:.1f} ms\n",
               name, times.size(), times.front(), times[times.size() / 2], times.back(), ticks[ticks.size() / 2],
               ticks.back());
}

/// Drags the map in a circle with the left button, then zooms in and out with the right one, timing each frame from
/// input to finished picture.
void TimePanAndZoom(Runtime& game, int frames) {
    const Vec2 centre = MapMove::ScreenSize() / 2.0f;
    std::vector<double> times, ticks;
    const auto frame = [&](Vec2 pointer, MouseButton button, bool down) {
        InputFeed::MoveMouse(pointer);
        InputFeed::SetMouseButton(button, down);
        const auto start = Clock::now();
        game.Tick(1 / 50.0f);
        ticks.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        Graphics::DrawFrame();
        Graphics::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    // The first pictures compile shaders and lay out every label: a cost of opening, not of panning.
    for (int i = 0; i < 3; ++i) Graphics::DrawFrame();
    Graphics::Finish();
    // Each gesture needs at least two frames, one with the button down and one to let it go. Of
    // 101 frames asked for, 50 pan and 50 zoom; asked for 1, each still gets 2.
    const int half = std::max(frames / 2, 2);
    for (int i = 0; i < half; ++i) {
        const float angle = 6.2832f * static_cast<float>(i) / static_cast<float>(half);
        // The last frame passes false, so the left button is up before the zoom begins. With half
        // at 4, it is down at 0, 90 and 180 degrees and up at 270.
        frame(centre + 200.0f * Vec2(std::cos(angle), std::sin(angle)), MouseButton::Left, i + 1 < half);
    }
    PrintTimes("pan", std::exchange(times, {}), std::exchange(ticks, {}));
    for (int i = 0; i < half; ++i) {
        const float sway = 300 * std::sin(6.2832f * static_cast<float>(i) / static_cast<float>(half));
        frame(centre + Vec2(sway, 0), MouseButton::Right, i + 1 < half);
    }
    PrintTimes("zoom", times, ticks);
}

} // namespace

int MapCommand::Show(ThrowawayGame& game) {
    if (window) {
        game.Run();
        return 0;
    }
    // The picture comes first, because the timing moves the map.
    if (!out.empty()) game.Capture().SavePng(out);
    if (frames > 0) TimePanAndZoom(game, frames);
    return 0;
}

int MapCommand::RunFlight(ThrowawayGame& game) {
    WorldFlight sortie(game, {latitude, longitude, 3000, 30});
    sortie.Settle();
    Scene::FindOfType<MenuViewInGame>()->Map();
    game.Advance(1);
    // Without an active manager the zoom is skipped and Show still runs. Only the zoom is set
    // here, as latitude and longitude have already served to place the flight.
    if (MapManager::ActiveMapManager) {
        MapManager::ActiveMapManager->ZoomImmediate(zoom);
        MapManager::ActiveMapManager->Refresh();
    }
    game.Advance(0.5f);
    return Show(game);
}

void MapCommand::Describe(OptionList& options) {
    options.Optional("--out", out, "A picture of the planner");
    options.Optional("--route", route, "Airports to plan through, such as LIPX,LIRF");
    options.Optional("--lat", latitude, "Where the view is centred");
    options.Optional("--lon", longitude, "");
    options.Optional("--zoom", zoom, "Half the view's height, in map units: 1 is the whole world, 0.02 a city");
    options.Optional("--frames", frames, "Time this many frames of panning and zooming with the mouse");
    options.Flag("--window", window, "Open a window to play it in");
    options.Flag("--flight", flight,
                 "The map of a flight over the real world, from the place given, in place of the planner");
    options.Optional("--language", language, "Such as german or korean");
    options.Size(display);
}

int MapCommand::Run() {
    if (window) display.Output = RuntimeOptions::Display::Window;
    ThrowawayGame game(display);
    Master::SetLanguage(language);
    KW_Main::Init();
    KW_Main::FlightPlan.Reset();
    std::stringstream idents(route);
    // Splits at commas and drops empty parts: LIPX,,LIRF adds two airports, an empty route none.
    // Spaces are not trimmed.
    for (std::string ident; std::getline(idents, ident, ',');)
        if (!ident.empty()) KW_Main::FlightPlan.AddTarget(KW_Main::getAirport(ident));
    if (flight) return RunFlight(game);
    Master::requestAutoSetMap = false;
    game.Enter("worldmap");
    game.Advance(0.5f);
    // Taken only after the scene has had half a second to start, since the manager must exist from
    // here on.
    MapManager& map = *MapManager::ActiveMapManager;
    map.ZoomImmediate(latitude, longitude, zoom);
    map.Object().Send("Map_EndMove");
    game.Advance(1);
    return Show(game);
}

} // namespace torvane
