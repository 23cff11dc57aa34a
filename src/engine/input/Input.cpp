#include "engine/input/Input.h"

#include "engine/input/AxisTrace.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace torvane {

namespace {

/// A change of a key at a known moment, on the input clock.
struct Moment {
    double Time;
    bool Down;
};

/// A key or a button. It changes at most once a frame, so that no press is too short to be seen. The axes follow a
/// key whose changes came with their moments by those moments instead, so that a press part-way through a frame
/// counts for the part in which it was held.
struct Switch {
    bool Down = false;
    bool Changed = false;
    int ChangesOwed = 0; ///< In the order of all the keys' changes.
    bool FollowsMoments = false;
    bool DownBeforeMoments = false;               ///< At the start of this frame.
    std::vector<std::pair<float, bool>> Incoming; ///< Seconds before the next frame begins, and the change.
    std::vector<Moment> Moments;                  ///< Within this frame.

    bool DownAt(double time) const {
        if (!FollowsMoments) return Down;
        bool down = DownBeforeMoments;
        for (const Moment& moment : Moments)
            if (moment.Time <= time) down = moment.Down;
        return down;
    }

    /// True when the key is to change, once the changes already owed are made.
    bool Request(bool down) {
        if (down == (Down != (ChangesOwed % 2 == 1))) return false;
        ++ChangesOwed;
        return true;
    }
    void Flip() {
        Changed = true;
        --ChangesOwed;
        Down = !Down;
    }
    bool Pressed() const { return Down && Changed; }
    bool Released() const { return !Down && Changed; }
};

struct NamedAxis {
    AxisBinding Binding;
    AxisTrace FromKeys;
};

/// Pointer events keep their order, so that a click lands where it was made.
struct PointerEvent {
    enum class Kind { MouseMove, Button, Finger, Lift, Cancel };
    Kind What;
    int Id = 0; ///< The finger, or the mouse button.
    Vec2 Position;
    bool Down = false;
};

/// What is simply the latest value, or the sum since the last frame.
struct Readings {
    std::array<float, static_cast<int>(PadAxis::Count)> PadAxes{};
    std::optional<Vec3> Acceleration;
    bool Gamepad = false;
    std::string Typed;
    float Wheel = 0;
};

struct Devices {
    /// Real seconds, advanced by each frame; the moments of this frame lie between its start and now.
    double Clock = 0, FrameStart = 0;
    std::map<Key, Switch> Keys;
    /// The keys owed a change, in the order the changes came, so that keys pressed in turn are seen in turn.
    std::deque<Key> KeyChanges;
    std::array<Switch, 3> MouseButtons;
    Vec2 Mouse, MouseDelta;
    std::vector<Touch> Touches;
    std::deque<PointerEvent> PointerEvents;
    Readings Current, Incoming;
    std::map<std::string, std::vector<Key>, std::less<>> Buttons;
    std::map<std::string, NamedAxis, std::less<>> Axes;
} devices;

const Switch& StateOf(Key key) {
    static const Switch Untouched;
    const auto found = devices.Keys.find(key);
    return found == devices.Keys.end() ? Untouched : found->second;
}

Switch& StateOf(MouseButton button) {
    return devices.MouseButtons.at(static_cast<int>(button));
}

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(devices.Touches, id, &Touch::Id);
    return found == devices.Touches.end() ? nullptr : &*found;
}

// Each of these gives false when the event has to wait for the next frame.

bool PlaceFinger(int id, Vec2 position) {
    Touch* touch = FindTouch(id);
    if (!touch) {
        devices.Touches.push_back({id, Touch::Phase::Began, position});
        return true;
    }
    if (touch->State == Touch::Phase::Began || touch->IsOver()) return false;
    if (position != touch->Position) touch->State = Touch::Phase::Moved;
    touch->Delta += position - std::exchange(touch->Position, position);
    return true;
}

bool EndFinger(int id, Touch::Phase how) {
    Touch* touch = FindTouch(id);
    if (touch && touch->State != Touch::Phase::Stationary && !touch->IsOver()) return false;
    if (touch) touch->State = how;
    return true;
}

bool MoveMouseTo(Vec2 position) {
    if (std::ranges::any_of(devices.MouseButtons, &Switch::Changed)) return false;
    if (StateOf(MouseButton::Left).Down) PlaceFinger(Input::MouseTouchId, position);
    devices.MouseDelta += position - std::exchange(devices.Mouse, position);
    return true;
}

bool ChangeMouseButton(MouseButton button, bool down) {
    Switch& state = StateOf(button);
    if (state.Down == down) return true;
    if (state.Changed) return false;
    if (button == MouseButton::Left &&
        !(down ? PlaceFinger(Input::MouseTouchId, devices.Mouse) : EndFinger(Input::MouseTouchId, Touch::Phase::Ended)))
        return false;
    state = {down, true};
    return true;
}

bool Apply(const PointerEvent& event) {
    switch (event.What) {
    case PointerEvent::Kind::MouseMove: return MoveMouseTo(event.Position);
    case PointerEvent::Kind::Button: return ChangeMouseButton(static_cast<MouseButton>(event.Id), event.Down);
    case PointerEvent::Kind::Finger: return PlaceFinger(event.Id, event.Position);
    case PointerEvent::Kind::Lift: return EndFinger(event.Id, Touch::Phase::Ended);
    case PointerEvent::Kind::Cancel: return EndFinger(event.Id, Touch::Phase::Canceled);
    }
    return true;
}

void AdvancePointers() {
    std::erase_if(devices.Touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : devices.Touches) touch = {touch.Id, Touch::Phase::Stationary, touch.Position};
    for (Switch& button : devices.MouseButtons) button.Changed = false;
    devices.MouseDelta = {};
    while (!devices.PointerEvents.empty() && Apply(devices.PointerEvents.front())) devices.PointerEvents.pop_front();
}

void RequestKey(Key key, bool down) {
    if (devices.Keys[key].Request(down)) devices.KeyChanges.push_back(key);
}

/// Makes the owed changes in their order until one would change a key that has already changed in this frame; that
/// one and those after it wait for the next frame.
void AdvanceKeys() {
    for (auto& [key, state] : devices.Keys) state.Changed = false;
    while (!devices.KeyChanges.empty()) {
        Switch& state = devices.Keys[devices.KeyChanges.front()];
        if (state.Changed) return;
        state.Flip();
        devices.KeyChanges.pop_front();
    }
}

/// How far back an axis keeps its path: a physics step may reach back before the frame that runs it.
constexpr double KeptSeconds = 0.25;

/// Seconds apart within which two changes of a key came together.
constexpr double SameMoment = 0.001;

/// Places the changes that came since the last frame on the input clock, in the frame just gone. A window that reads
/// its events once a frame gives a press and its release one moment when both fall within a slow frame: such a tap
/// counts as held from the frame's start, or from the key's change before it, rather than for no time at all.
void PlaceMoments(Switch& key) {
    for (const auto& [ago, down] : key.Incoming) {
        const double time = std::clamp(devices.Clock - ago, devices.FrameStart, devices.Clock);
        auto& moments = key.Moments;
        if (!down && !moments.empty() && moments.back().Down && time - moments.back().Time < SameMoment)
            moments.back().Time = moments.size() > 1 ? moments.end()[-2].Time : devices.FrameStart;
        moments.push_back({moments.empty() ? time : std::max(time, moments.back().Time), down});
    }
    key.Incoming.clear();
}

void CloseMoments(Switch& key) {
    if (!key.FollowsMoments) return;
    key.DownBeforeMoments = key.DownAt(devices.Clock);
    key.Moments.clear();
}

/// The times within this frame at which either key of the axis changed, in order, with the frame's end.
std::vector<double> TurnsOf(const AxisBinding& binding) {
    std::vector<double> turns{devices.Clock};
    for (const Key key : {binding.Negative, binding.Positive})
        for (const Moment& moment : StateOf(key).Moments) turns.push_back(moment.Time);
    std::ranges::sort(turns);
    return turns;
}

void Ramp(NamedAxis& axis) {
    const AxisBinding& binding = axis.Binding;
    double from = devices.FrameStart;
    for (const double until : TurnsOf(binding)) {
        const auto goal =
            static_cast<float>(StateOf(binding.Positive).DownAt(from) - StateOf(binding.Negative).DownAt(from));
        // The opposite key answers at once.
        if (goal * axis.FromKeys.Last() < 0) axis.FromKeys.JumpTo(0);
        axis.FromKeys.RampUntil(until, goal, goal == 0 ? binding.CenterRate : binding.RampRate);
        from = std::max(from, until);
    }
    axis.FromKeys.ForgetBefore(devices.Clock - KeptSeconds);
}

/// Within a physics step, the mean over the step's share of the real time of this frame; else the latest value.
float KeysOf(const NamedAxis& axis) {
    const float span = Time::FrameDelta();
    if (!Time::InStep() || span <= 0) return axis.FromKeys.Last();
    const double real = devices.Clock - devices.FrameStart;
    const double end = 1 - Time::StepFraction() * Time::Step / span, start = end - Time::Step / span;
    return axis.FromKeys.MeanBetween(devices.FrameStart + start * real, devices.FrameStart + end * real);
}

bool AnyKeyOf(std::string_view button, bool (*test)(Key)) {
    return std::ranges::any_of(Input::KeysOf(button), test);
}

} // namespace

namespace Input {

bool Held(Key key) {
    return StateOf(key).Down;
}
bool Pressed(Key key) {
    return StateOf(key).Pressed();
}
bool Released(Key key) {
    return StateOf(key).Released();
}

Key AnyPressed() {
    for (const auto& [key, state] : devices.Keys)
        if (state.Pressed()) return key;
    return Key::None;
}

const std::string& Typed() {
    return devices.Current.Typed;
}

void BindButton(std::string_view name, std::vector<Key> keys) {
    devices.Buttons[std::string(name)] = std::move(keys);
}
void BindAxis(std::string_view name, AxisBinding binding) {
    devices.Axes[std::string(name)].Binding = binding;
}

std::span<const Key> KeysOf(std::string_view button) {
    const auto found = devices.Buttons.find(button);
    return found == devices.Buttons.end() ? std::span<const Key>() : found->second;
}

bool Held(std::string_view button) {
    return AnyKeyOf(button, Held);
}
bool Pressed(std::string_view button) {
    return AnyKeyOf(button, Pressed);
}
bool Released(std::string_view button) {
    return AnyKeyOf(button, Released);
}

float Axis(std::string_view name) {
    const auto found = devices.Axes.find(name);
    if (found == devices.Axes.end()) return 0;
    const NamedAxis& axis = found->second;
    const float fromPad = Axis(axis.Binding.Pad) * axis.Binding.PadScale, fromKeys = KeysOf(axis);
    return std::abs(fromPad) > std::abs(fromKeys) ? fromPad : fromKeys;
}

float Axis(PadAxis axis) {
    const float raw = devices.Current.PadAxes.at(static_cast<int>(axis));
    return Sign(raw) * InverseLerp(Input::PadDeadZone, 1, std::abs(raw));
}

bool HasGamepad() {
    return devices.Current.Gamepad;
}

Vec2 MousePosition() {
    return devices.Mouse;
}
Vec2 MouseDelta() {
    return devices.MouseDelta;
}
float MouseWheel() {
    return devices.Current.Wheel;
}
bool Held(MouseButton button) {
    return StateOf(button).Down;
}
bool Pressed(MouseButton button) {
    return StateOf(button).Pressed();
}
bool Released(MouseButton button) {
    return StateOf(button).Released();
}

std::span<const Touch> Touches() {
    return devices.Touches;
}

bool HasAccelerometer() {
    return devices.Current.Acceleration.has_value();
}

Vec3 Acceleration() {
    if (HasAccelerometer()) return *devices.Current.Acceleration;
    const float sideways = Axis("Horizontal") * VirtualTilt, forward = Axis("Vertical") * VirtualTilt;
    return {SinDeg(sideways), CosDeg(sideways) * SinDeg(forward), -CosDeg(sideways) * CosDeg(forward)};
}

} // namespace Input

namespace InputFeed {

void SetKey(Key key, bool down) {
    if (key == Key::None) return;
    RequestKey(key, down);
    Switch& state = devices.Keys[key];
    state.FollowsMoments = false;
    state.Incoming.clear();
    state.Moments.clear();
}

void SetKey(Key key, bool down, float secondsAgo) {
    if (key == Key::None) return;
    Switch& state = devices.Keys[key];
    if (!state.FollowsMoments) state.DownBeforeMoments = state.Down;
    RequestKey(key, down);
    state.FollowsMoments = true;
    state.Incoming.emplace_back(std::max(secondsAgo, 0.0f), down);
}

void Tap(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

void Type(std::string_view text) {
    devices.Incoming.Typed += text;
}
void SetPadAxis(PadAxis axis, float value) {
    devices.Incoming.PadAxes.at(static_cast<int>(axis)) = value;
}

void SetGamepadConnected(bool connected) {
    devices.Incoming.Gamepad = connected;
    if (connected) return;
    devices.Incoming.PadAxes = {};
    for (const auto& [key, state] : devices.Keys)
        if (IsPadButton(key)) RequestKey(key, false);
}

void MoveMouse(Vec2 position) {
    devices.PointerEvents.push_back({PointerEvent::Kind::MouseMove, 0, position});
}

void SetMouseButton(MouseButton button, bool down) {
    devices.PointerEvents.push_back({PointerEvent::Kind::Button, static_cast<int>(button), {}, down});
}

void TurnWheel(float notches) {
    devices.Incoming.Wheel += notches;
}
void SetFinger(int id, Vec2 position) {
    devices.PointerEvents.push_back({PointerEvent::Kind::Finger, id, position});
}

void LiftFinger(int id, bool canceled) {
    devices.PointerEvents.push_back({canceled ? PointerEvent::Kind::Cancel : PointerEvent::Kind::Lift, id});
}

void SetAcceleration(Vec3 gravities) {
    devices.Incoming.Acceleration = gravities;
}

void ReleaseAll() {
    for (const auto& [key, state] : devices.Keys) SetKey(key, false);
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        SetMouseButton(button, false);
    for (const Touch& touch : devices.Touches)
        if (touch.Id != Input::MouseTouchId) LiftFinger(touch.Id, true);
}

void BeginFrame(float realSeconds) {
    devices.Current = devices.Incoming;
    devices.Incoming.Typed.clear();
    devices.Incoming.Wheel = 0;
    devices.FrameStart = devices.Clock;
    devices.Clock += realSeconds;
    AdvanceKeys();
    for (auto& [key, state] : devices.Keys) PlaceMoments(state);
    for (auto& [name, axis] : devices.Axes) Ramp(axis);
    for (auto& [key, state] : devices.Keys) CloseMoments(state);
    AdvancePointers();
}

void Reset() {
    devices = {};
}

} // namespace InputFeed

} // namespace torvane
