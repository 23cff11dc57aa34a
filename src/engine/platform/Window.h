#pragma once

#include "engine/platform/Runtime.h"

#include <optional>

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace torvane {

/// The window with its GL context, real or off screen, and the source of the player's input.
class Window {
public:
    explicit Window(const RuntimeOptions& options);
    ~Window();

    /// Hands what the player did to `InputFeed`. Gives the focus, if that changed.
    std::optional<bool> PollEvents();
    void Present();
    void ShowBusy(bool busy);

private:
    void SetIcon();
    void ReadSize();
    /// From fractions of the window, counted from its top left, to pixels from its bottom left.
    static Vec2 ToScreen(Vec2 fractions);
    void HandlePointer(const SDL_Event& event);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    SDL_Cursor* busyCursor = nullptr;
};

} // namespace torvane
