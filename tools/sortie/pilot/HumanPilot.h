#pragma once

#include "sortie/pilot/Keyboard.h"
#include "sortie/pilot/Screens.h"
#include "sortie/pilot/Sight.h"

#include <deque>
#include <optional>
#include <string_view>

namespace torvane {

/// Flies a lesson or a carrier flight as a player at a keyboard would: from what the screen shows, seen late, with a
/// few decisions a second and keys alone. Its limits are those of `HumanLimits`.
class HumanPilot {
public:
    /// Once before each frame.
    void Act();

private:
    /// How the aircraft answers a key, as a hand learns it: a step of degrees at once, and then degrees a second.
    struct Feel {
        float Rate = 0;
        float Step = 0;
        float Deadband = 0;     ///< Degrees not worth a press.
        float LongestPress = 0; ///< Before looking again.

        float PressFor(float degrees) const;
    };
    struct Axis {
        Feel Hand;
        float NextPress = 0;
    };
    /// Where a runway or a deck lies, from the radar: metres along its line beyond the aim and to the right of it.
    struct Place {
        float Beyond = 0, Right = 0;
    };

    /// The latest picture old enough to be known.
    const Sight* Seen(float age) const;
    void Decide();
    /// A button pressed once, and not again before its answer can show.
    bool PressOnce(std::string_view button);
    bool Reads(std::string_view key) const;

    /// Does what the message box asks, where that is a press of a key. True when that takes the throttle.
    bool Obey();
    void Views();
    void Speeds();
    void Stick();
    void Gates();
    void Launch();
    void FlyAway();
    void Approach(bool deck);
    void Bolter();
    /// Degrees a second that the landing line turns by, from the heading strip and the radar's runway.
    float LineTurning() const;
    void Rollout(bool deck);

    /// Presses the keys that bring the ladder and its frame to the pitch and the bank asked for.
    void Attitude();
    void Correct(Axis& axis, float error, Key more, Key less);
    void SeeHeadUp();
    /// Ask for a pitch that flies the path this many degrees above the horizon.
    void FlyPath(float degrees);
    void ClimbAt(float feetPerMinute);
    void HoldHeight(float feet);
    void HoldSpeed(int knots);
    /// Banks towards a bearing off the nose.
    void HeadFor(float bearing, float steepest = 30);
    void Throttle(float setting);
    void Gear(bool down);
    void Flaps(bool out);

    /// From the radar's picture of a runway whose aim lies `aimShort` metres short of the target's mark.
    Place Locate(float aimShort) const;

    Keyboard keys;
    Screens screens;
    Axis roll{{.Rate = 87, .Step = -1.7f, .Deadband = 2, .LongestPress = 0.5f}};
    Axis nose{{.Rate = 20.5f, .Step = 0.45f, .Deadband = 0.9f, .LongestPress = 0.4f}};
    std::deque<Sight> memory;
    const Sight* seen = nullptr;
    const Sight* earlier = nullptr; ///< A moment before `seen`, to tell which way the figures go.
    float pitch = 0, bank = 0;      ///< Asked for.
    float incidence = 0;            ///< Degrees from the path up to the nose, as it has been of late.
    float turning = 1;              ///< The way of the last turn: 1 to the right.
    float nextDecision = 0;
    float nextPress = 0; ///< Of a button whose answer takes a moment to show.
    float nextView = 0;
    bool joined = false, touched = false, done = false, launching = false, obeying = false;
};

} // namespace torvane
