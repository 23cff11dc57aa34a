#pragma once

#include "engine/core/Image.h"

#include <filesystem>
#include <memory>
#include <string>

namespace torvane {

struct RuntimeOptions {
    enum class Display { None, Offscreen, Window };

    Display Output = Display::None;
    std::string Title = "Torvane";
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    bool Sound = false;
    /// Empty gives a throw-away profile that lives in memory.
    std::filesystem::path DataFolder;
    std::string Server;
    /// The one IPv4 address to use on the local network; empty takes the machine's. Unless the game asks otherwise,
    /// nothing leaves the machine.
    std::string Address = "127.0.0.1";

    /// Takes the width and the height from a text such as "1280x720"; false when it is no sensible size.
    bool ReadSize(std::string_view text);
};

/// The engine while it runs: it opens the devices, and turns the frames. There is one at a time. The game lets it
/// `Run`; a test or a tool calls `Tick` with a clock of its own, and draws only when it wants a picture.
class Runtime {
public:
    /// Throws, with one line that says why, when it cannot have the display that it is asked for.
    explicit Runtime(const RuntimeOptions& options = {});
    ~Runtime();

    /// Ticks and draws in real time until the window is closed or the game quits.
    void Run();

    /// One frame, without drawing: input, the steps that are due, the frame hooks, sound, then destruction and loads.
    void Tick(float realSeconds);
    /// As many ticks as fill a span of real time.
    void Advance(float realSeconds, float framesPerSecond = 50);
    /// Draws the scene as it stands, and waits for the picture.
    Image Capture();

    /// Tells the running behaviours that the window gained or lost the focus.
    void SetFocused(bool focused);
    bool QuitRequested() const;

    /// The game's folder under the user's XDG data folder.
    static std::filesystem::path DefaultDataFolder();

private:
    std::unique_ptr<class Window> window;
    float sinceSave = 0;
};

} // namespace torvane
