/*
 * Starts the engine's parts, turns its frames and shuts it down again. The constructor fills
 * `Host` from the options, and `Run` then repeats one cycle: wait, poll the window, `Tick`, draw,
 * present. `Tick` needs no window, so `Advance` can drive it with made-up time. A quit request is
 * only a flag in `Host`, which `Run` looks at between frames.
 */
#include "engine/platform/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Pointer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace torvane {

namespace {

constexpr int SmallestSide = 64, LargestSide = 8192;
constexpr float SecondsBetweenSaves = 2;
/// Where the display does not pace the frames, this does.
constexpr std::chrono::microseconds ShortestFrame{1'000'000 / 250};

// Set by `BetweenScenes` inside `Tick`; `Run` reads and clears it after presenting.
bool sceneWasLoaded = false;

void BetweenScenes() {
    Settings::Save();
    Lighting::Current() = {};
    sceneWasLoaded = true;
}

} // namespace

bool RuntimeOptions::ReadSize(std::string_view text) {
    const auto sides = Text::Split(text, 'x');
    if (sides.size() != 2) return false;
    // A side that is no number becomes 0 and so fails the range check below. Both members are
    // overwritten even when the answer is false.
    Width = Text::ParseInt(sides[0]).value_or(0);
    Height = Text::ParseInt(sides[1]).value_or(0);
    return std::min(Width, Height) >= SmallestSide && std::max(Width, Height) <= LargestSide;
}

Runtime::Runtime(const RuntimeOptions& options) {
    // A text of slashes alone, or an empty one, finds nothing: `npos` + 1 wraps to 0 and leaves an
    // empty server.
    const std::string server = options.Server.substr(0, options.Server.find_last_not_of('/') + 1);
    // Replaces the whole record, so the busy and quit flags of an earlier runtime are cleared too.
    Host::Current() = {options.DataFolder, server, options.Address, options.Output == RuntimeOptions::Display::Window};
    Screen::SetSize(options.Width, options.Height);
    if (options.Output != RuntimeOptions::Display::None) {
        window = std::make_unique<Window>(options);
        Graphics::Start(SDL_GL_GetProcAddress);
    }
    if (options.Sound) Audio::OpenDevice();
    Settings::Open(options.DataFolder);
}

Runtime::~Runtime() {
    // Behaviours hear of the end while they still exist, and before the settings close, so what
    // they store in `OnQuit` is still committed.
    Scene::NotifyRunning(&Behaviour::OnQuit);
    Scene::Reset();
    Settings::Close();
    Audio::Reset();
    InputFeed::Reset();
    Lighting::Current() = {};
    // Members are destroyed after this body, so the graphics stop while the window still exists.
    if (window) Graphics::Stop();
}

// Needs `Output` to be `Window` or `Offscreen`, since `window` is used unchecked.
void Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastFrame = Clock::now();
    while (!QuitRequested()) {
        std::this_thread::sleep_until(lastFrame + ShortestFrame);
        if (const std::optional<bool> focused = window->PollEvents()) SetFocused(*focused);

        const Clock::time_point now = Clock::now();
        // Measured from the previous frame's `now`, so the time spent drawing and presenting
        // counts as well.
        Tick(std::chrono::duration<float>(now - lastFrame).count());
        window->ShowBusy(Host::Current().Busy);
        Graphics::DrawFrame();
        window->Present();
        // A new scene starts on a fresh clock, or its opening fade would be over before it was seen.
        lastFrame = std::exchange(sceneWasLoaded, false) ? Clock::now() : now;
    }
}

void Runtime::Tick(float realSeconds) {
    InputFeed::BeginFrame(realSeconds);
    Scene::AdvanceClocks(realSeconds);
    Pointer::Update();
    Focus::Update();
    Scene::RunSteps(Physics::Simulate);
    Scene::RunFrame();
    Audio::Update(realSeconds);
    Scene::EndFrame(BetweenScenes);

    sinceSave += realSeconds;
    if (sinceSave < SecondsBetweenSaves) return;
    // Set to zero, not reduced by the interval: a frame of 10 s leads to one save, not five.
    sinceSave = 0;
    Settings::Save();
}

void Runtime::Advance(float realSeconds, float framesPerSecond) {
    // Rounds to whole ticks: 0.5 s at 50 a second is 25 ticks of 0.02 s, and 0.024 s is one.
    for (int frame = RoundToInt(realSeconds * framesPerSecond); frame > 0; --frame) Tick(1 / framesPerSecond);
}

Image Runtime::Capture() {
    Graphics::DrawFrame();
    return Graphics::Capture();
}

void Runtime::SetFocused(bool focused) {
    if (!focused) InputFeed::ReleaseAll();
    Scene::NotifyRunning([focused](Behaviour& behaviour) { behaviour.OnFocusChanged(focused); });
}

bool Runtime::QuitRequested() const {
    return Host::Current().QuitRequested;
}

std::filesystem::path Runtime::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG path is passed over in favour of `HOME`, and without that the
    // current folder serves.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "torvane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/torvane";
}

} // namespace torvane
