#include "sortie/LookCommand.h"

#include "controls/ControlPanelManager.h"
#include "controls/InputKeys.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "game/Master.h"
#include "game/quality/QualitySet.h"
#include "levels/Level.h"
#include "sortie/pilot/TestPilot.h"

#include <chrono>
#include <fmt/format.h>

namespace torvane {

namespace {

/// Long enough for a screen to fade in and type its text.
constexpr float SettleSeconds = 5;

void ChooseDetail(std::string_view detail) {
    const std::map<std::string_view, std::string_view> presets = {
        {"low", "Details Low"}, {"medium", "Details Medium"}, {"full", "Details Full"}};
    if (!presets.contains(detail)) throw std::runtime_error("--detail is low, medium or full");
    Settings::SetString("DetailLevel", presets.at(detail));
    QualitySet::Init();
}

/// Steps through the views as a player would, so that those on the aircraft's mounts can be reached too.
void SwitchTo(int view, Sortie& sortie) {
    const Level& level = *Level::ActiveLevel;
    for (int taps = 0; level.CameraView != view; ++taps) {
        if (taps == view) throw std::runtime_error(fmt::format("this flight has no view {}", view));
        InputFeed::Tap(Input::KeysOf(Buttons::View).front());
        sortie.FlyUntil([frames = 0]() mutable { return ++frames == 3; });
    }
}

/// Flies on and draws, frame by frame, and prints the median time of the two together.
void TimeFrames(ThrowawayGame& game, std::string_view name, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        game.Tick(Time::Step);
        Graphics::DrawFrame();
        Graphics::Finish();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("{:20} median {:5.2f} ms, best {:5.2f} ms, processor {:5.2f} ms\n", name, times[frames / 2],
               times.front(), 1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC / frames);
}

/// The same moment with the instruments and without them: the cockpit, the head-up display, the tapes and the radar.
/// Then the same again with the world left out, where the instruments' own cost stands out from a busy machine's noise.
void TimeInstruments(ThrowawayGame& game, int frames) {
    const ControlPanelManager& panel = *ControlPanelManager::instance;
    const Level& level = *Level::ActiveLevel;
    std::vector<std::pair<SceneObject*, bool>> shown;
    for (SceneObject* group :
         {panel.HUD.Get(), panel.HUDLevels.Get(), panel.HUDNumbers.Get(), panel.Radar.Get(), level.Cockpit.Get()})
        shown.emplace_back(group, group->ActiveSelf());
    const auto time = [&](std::string_view scene) {
        for (int round = 0; round < 3; ++round) {
            TimeFrames(game, fmt::format("{} with", scene), frames);
            for (auto [group, active] : shown) group->SetActive(false);
            TimeFrames(game, fmt::format("{} without", scene), frames);
            for (auto [group, active] : shown) group->SetActive(active);
        }
    };
    time("flight");
    for (SceneObject* world : {level.MainCamera.Get(), level.CockpitCamera.Get(), level.AircraftCamera.Get()})
        if (world) world->Get<Camera>()->SetEnabled(false);
    time("alone");
}

} // namespace

void LookCommand::Describe(OptionList& options) {
    plan.Describe(options);
    options.Required("--at", at, "Seconds into the flight; 0 is the briefing, and past its end the result");
    options.Required("--out", out, "The PNG file to write");
    options.Optional("--view", view, "0 outside, 1 cockpit, 2 head-up, 3 and up the aircraft's cameras");
    options.Optional("--detail", detail, "low, medium or full");
    options.Optional("--language", language, "Such as german or korean");
    options.Optional("--frames", frames, "Then times this many frames with the instruments and as many without");
    options.Size(display);
}

int LookCommand::Run() {
    ThrowawayGame game(display, plan.Seed);
    Master::SetLanguage(language);
    ChooseDetail(detail);
    if (view < Views::FirstMount) Master::SetCameraView(std::max(view, 0));
    Sortie sortie(game, plan);
    sortie.Pilot().Lingers = true;

    const Level& level = *Level::ActiveLevel;
    if (at > 0) {
        sortie.FlyUntil([&] { return level.LevelTime > 0; });
        SwitchTo(view, sortie);
        sortie.FlyUntil([&] { return level.LevelTime >= at; });
    }
    if (at <= 0 || level.HasEnded()) game.Advance(SettleSeconds);
    game.Capture().SavePng(out);
    if (frames > 0) TimeInstruments(game, frames);
    return 0;
}

} // namespace torvane
