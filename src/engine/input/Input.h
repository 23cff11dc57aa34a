#pragma once

#include "engine/core/Maths.h"
#include "engine/input/Key.h"

#include <span>
#include <string_view>
#include <vector>

namespace torvane {

enum class MouseButton { Left, Right, Middle };

/// A finger on the screen. It is listed for one more frame as it ends.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int Id = 0;
    Phase State = Phase::Began;
    Vec2 Position; ///< Pixels from the bottom left.
    Vec2 Delta;

    bool IsOver() const { return State == Phase::Ended || State == Phase::Canceled; }
};

/// A named axis, -1..1: two keys that ramp and centre themselves, and a gamepad axis. The larger of the two counts.
struct AxisBinding {
    Key Negative = Key::None;
    Key Positive = Key::None;
    PadAxis Pad = PadAxis::None;
    float PadScale = 1;
    float RampRate = 3;   ///< Per second, while a key is held.
    float CenterRate = 3; ///< Per second, once it is let go.
};

/// The player's devices as they stand in this frame. "Pressed" and "released" are true for the one frame in which the
/// change is seen; a press and release that fall between two frames are seen one after the other.
namespace Input {

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// A key that went down in this frame, or `Key::None`.
Key AnyPressed();
/// The text typed in this frame.
const std::string& Typed();

/// Binding a name again replaces it. A name that is not bound is at rest.
void BindButton(std::string_view name, std::vector<Key> keys);
void BindAxis(std::string_view name, AxisBinding binding);
std::span<const Key> KeysOf(std::string_view button);
bool Held(std::string_view button);
bool Pressed(std::string_view button);
bool Released(std::string_view button);
float Axis(std::string_view name);
constexpr float PadDeadZone = 0.12f;
/// With the dead zone taken out.
float Axis(PadAxis axis);
bool HasGamepad();

Vec2 MousePosition(); ///< Pixels from the bottom left.
Vec2 MouseDelta();
float MouseWheel(); ///< Notches in this frame, positive away from the player.
bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);

/// The mouse is among them, under this id, while its left button is down.
constexpr int MouseTouchId = -1;
std::span<const Touch> Touches();

bool HasAccelerometer();
/// In g, in the screen's axes. Without a sensor it rests at (0, 0, -1), and leans towards +x and +y with the axes
/// "Horizontal" and "Vertical", by up to `VirtualTilt` degrees.
Vec3 Acceleration();
constexpr float VirtualTilt = 30;

} // namespace Input

/// Where input comes in: from the window, or from a test or a test pilot. It shows from the next frame on.
namespace InputFeed {

void SetKey(Key key, bool down);
/// A change that came `secondsAgo` before the next frame begins: the axes follow it from that moment, though the key
/// itself still changes at most once a frame.
void SetKey(Key key, bool down, float secondsAgo);
/// Down for one frame, then up.
void Tap(Key key);
void Type(std::string_view text);
void SetPadAxis(PadAxis axis, float value);
void SetGamepadConnected(bool connected);
void MoveMouse(Vec2 position);
void SetMouseButton(MouseButton button, bool down);
void TurnWheel(float notches);
/// A finger comes down or moves.
void SetFinger(int id, Vec2 position);
void LiftFinger(int id, bool canceled = false);
void SetAcceleration(Vec3 gravities);
/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();

/// The runtime calls these.
void BeginFrame(float realSeconds);
void Reset();

} // namespace InputFeed

} // namespace torvane
