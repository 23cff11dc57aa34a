#pragma once

#include "engine/core/Handle.h"
#include "engine/input/Key.h"

#include <map>
#include <string_view>

namespace torvane {

class Slider;

/// The test pilot's hands on a gamepad and a keyboard: the only way in which it touches the game. Each call moves a
/// control towards what is asked, as far as one frame allows, so it is repeated for as long as that is wanted.
class Hands {
public:
    /// Starts a frame that will last `seconds`: the sticks centre and the held buttons come up, unless asked for again.
    void Relax(float seconds);

    /// -1..1: positive rolls right, and lowers the nose.
    void Stick(float roll, float pitch);
    void Rudder(float amount);
    /// Works the triggers until the lever stands at `setting`, 0..1.
    void Throttle(float setting);
    void Brake();
    void Gear(bool down);
    /// Out or in. The simple controls do this by themselves.
    void Flaps(bool out);
    /// The catapult, or the transport's rockets.
    void Launch();
    void Vertical(bool on);
    void Wings(bool swept);
    /// Presses the radar button until the target is this one.
    void SelectTarget(std::string_view ident);
    /// Taps a named button, but not again before the last tap has had time to show.
    void Press(std::string_view button);

private:
    float dt = 0.02f;
    bool braking = false;
    Handle<Slider> lever;           ///< The throttle on the panel, which is only looked at.
    std::map<Key, float> lastPress; ///< Real time.
};

} // namespace torvane
