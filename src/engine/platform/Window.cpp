/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into calls on
 * InputFeed, Screen and Device. The constructor starts video, then makes the window and its
 * context, and adds the icon, cursor, gamepads and sensor unless it draws off screen. PollEvents
 * drains the queue and offers each event to three handlers, which act on the types they know and
 * pass over the rest; size, focus and quitting it settles itself. SDL's state is global, so the
 * destructor shuts down the whole library last.
 */
#include "engine/platform/Window.h"

#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <map>

namespace torvane {

namespace {

constexpr int SmallestWidth = 640, SmallestHeight = 360;

// The message is built before SDL_Quit, while SDL's error text is still there. SDL must be shut
// down here, because ~Window does not run when the constructor throws.
[[noreturn]] void Fail(const std::string& what) {
    const std::string line = what + " (" + SDL_GetError() + ")";
    SDL_Quit();
    throw std::runtime_error(line);
}

Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Goes by the symbol that the layout gives the key, and by the key's place only when no symbol
// matches. Gives None when neither does.
Key Translate(const SDL_Keysym& symbol) {
    static const std::map<SDL_Keycode, Key> named{
        {SDLK_PAUSE, Key::Pause},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_KP_0, Key::Keypad0},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_RIGHT, Key::Right},
        {SDLK_LEFT, Key::Left},
        {SDLK_INSERT, Key::Insert},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_RALT, Key::RightAlt},
        {SDLK_LALT, Key::LeftAlt},
    };
    const SDL_Keycode code = symbol.sym;
    // SDL numbers a key that has a character by that character, up to Delete at 127, so 'a'
    // arrives as 97. The cast holds only while Key numbers these alike.
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    // SDL puts the keypad's 0 after its 9, so 0 is in the table and the others are counted from
    // it: SDLK_KP_3 lies 2 past SDLK_KP_1, and the added 1 makes it 3 steps from Keypad0.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return Offset(Key::Keypad0, code - SDLK_KP_1 + 1);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    if (const auto found = named.find(code); found != named.end()) return found->second;
    // On a layout without Latin letters, the letter keys go by their place.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Offset(KeyOf('a'), symbol.scancode - SDL_SCANCODE_A);
    return Key::None;
}

bool AnyGamepad() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        if (SDL_IsGameController(index)) return true;
    return false;
}

/// `Key` and `PadAxis` list a gamepad's buttons and axes in the order in which they are numbered here.
void HandleGamepad(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        InputFeed::SetGamepadConnected(SDL_GameControllerOpen(event.cdevice.which) != nullptr);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // `which` is a device index when a gamepad is added but an instance id when one is
        // removed, hence the look-up.
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // The loss is reported even if another gamepad is left; the next call then says true
        // again.
        InputFeed::SetGamepadConnected(false);
        InputFeed::SetGamepadConnected(AnyGamepad());
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const Key key = Offset(Key::PadSouth, event.cbutton.button); IsPadButton(key))
            InputFeed::SetKey(key, event.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        // SDL counts its axes from 0 and PadAxis from 1, so SDL's axis 0 becomes 1.
        const auto axis = static_cast<PadAxis>(event.caxis.axis + 1);
        const bool countsDownward = axis == PadAxis::LeftY || axis == PadAxis::RightY;
        // SDL's values run from -32768 to 32767, so the lowest falls just short of -1 and is
        // clamped. A stick pushed up reads negative in SDL; after the change of sign, a LeftY of
        // -32767 gives 1.
        InputFeed::SetPadAxis(axis, Clamp(event.caxis.value / 32767.0f, -1, 1) * (countsDownward ? -1.0f : 1.0f));
        break;
    }
    }
}

void HandleKeysAndSensors(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // The axes follow the moment of the change, in milliseconds on the same clock.
        const float secondsAgo = static_cast<float>(SDL_GetTicks() - event.key.timestamp) / 1000;
        InputFeed::SetKey(Translate(event.key.keysym), event.key.state == SDL_PRESSED, secondsAgo);
        break;
    }
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
    case SDL_SENSORUPDATE:
        // The sensor reads the force that holds the device up; the game wants gravity.
        InputFeed::SetAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                   -SDL_STANDARD_GRAVITY);
        break;
    }
}

void StartVideo(bool offscreen) {
    // This priority wins even over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would report a touch as mouse events too, and HandlePointer would count it
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A tool's loop reads no events, so it must stay open to signals.
    if (offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display");

    // With no display at hand, a driver that shows nothing is picked unasked.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment, so a silent driver that was asked for, there or by
    // the offscreen hint above, is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        Fail("no display");
    }
}

// Opens the first accelerometer that will open and stops there. Gamepads are not opened here: SDL
// announces those already plugged in by SDL_CONTROLLERDEVICEADDED, which HandleGamepad answers.
void StartGamepadsAndSensors() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) return;
}

} // namespace

Window::Window(const RuntimeOptions& options) {
    const bool offscreen = options.Output == RuntimeOptions::Display::Offscreen;
    StartVideo(offscreen);

    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Graphics draws on a canvas of its own and copies only the finished picture here, so the
    // window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                              options.Height, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A window that could not be made leaves the context null as well, so this one test covers
    // both.
    if (!context) Fail("no OpenGL ES 3.0");
    ReadSize();
    // Off screen, busyCursor stays null, and ShowBusy(true) then changes nothing.
    if (offscreen) return;

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    SetIcon();
    busyCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
    StartGamepadsAndSensors();
}

Window::~Window() {
    SDL_FreeCursor(busyCursor);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon() {
    const Image icon = Image::Load("icon.png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.Width, icon.Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    // Image keeps its bottom row first and SDL its top row, so the rows are turned over: at a
    // height of 64, y = 0 copies row 63. Pixels of 32 bits leave no padding between rows, so y *
    // Width finds each row's start.
    for (int y = 0; y < icon.Height; ++y)
        std::copy_n(&icon.At(0, icon.Height - 1 - y), icon.Width,
                    static_cast<Pixel*>(surface->pixels) + std::ptrdiff_t(y) * icon.Width);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::ReadSize() {
    int width = 0, height = 0;
    // On a high-DPI display this is the size in pixels, which can be larger than the window's own
    // units.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

// On a screen of 1920 by 1080, (0.25, 0.25) becomes (480, 810).
Vec2 Window::ToScreen(Vec2 fractions) {
    return Vec2(fractions.x, 1 - fractions.y) * Screen::Size();
}

void Window::HandlePointer(const SDL_Event& event) {
    const auto finger = static_cast<int>(event.tfinger.fingerId & 0xffff);
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        glm::ivec2 size;
        // Mouse positions come in the window's units, not in pixels, so they are divided by the
        // window's size and not by the drawable one that ReadSize takes.
        SDL_GetWindowSize(window, &size.x, &size.y);
        InputFeed::MoveMouse(ToScreen(Vec2(event.motion.x, event.motion.y) / Vec2(size)));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL numbers these buttons 1, 2 and 3 in this order. The side buttons come after them and
        // are ignored.
        constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
        if (event.button.button <= SDL_BUTTON_RIGHT)
            InputFeed::SetMouseButton(Buttons[event.button.button - SDL_BUTTON_LEFT],
                                      event.button.state == SDL_PRESSED);
        break;
    }
    case SDL_MOUSEWHEEL: InputFeed::TurnWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: InputFeed::SetFinger(finger, ToScreen({event.tfinger.x, event.tfinger.y})); break;
    case SDL_FINGERUP: InputFeed::LiftFinger(finger); break;
    }
}

std::optional<bool> Window::PollEvents() {
    // Stays empty when no focus event came. When several did, the last one counts.
    std::optional<bool> focused;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleKeysAndSensors(event);
        HandlePointer(event);
        HandleGamepad(event);
        if (event.type == SDL_QUIT) Device::Quit();
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
    }
    return focused;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::ShowBusy(bool busy) {
    SDL_Cursor* wanted = busy ? busyCursor : SDL_GetDefaultCursor();
    // Setting the cursor only when it differs lets this be called every frame at little cost.
    if (wanted && wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

} // namespace torvane
