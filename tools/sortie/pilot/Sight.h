#pragma once

#include "engine/core/Maths.h"

#include <optional>
#include <string>

namespace torvane {

/// What the flight's screen shows at one moment, as a player reads it: the head-up display's readouts, tapes, ladder,
/// bank pointer and flight-path marker, the radar, the target mark, the panel and the message box. It is read off
/// those widgets alone, never off the aircraft. Degrees, knots, feet and nautical miles, as the screen gives them.
struct Sight {
    float Time = 0;        ///< Game seconds.
    bool Flying = false;   ///< The flight has begun.
    bool Readouts = false; ///< The head-up display's figures show: in any view but the cockpit's.
    int Knots = 0;
    int Feet = 0;
    /// Feet a minute, from the pointer beside the altitude tape.
    float Climb = 0;

    /// The ladder, its rolling frame and the heading strip, shown in the head-up view alone.
    bool HeadUp = false;
    float Pitch = 0; ///< Nose up.
    float Bank = 0;  ///< To the right.
    float Heading = 0;
    /// Where the aircraft is going, in degrees from the middle of the view: right and up.
    std::optional<Vec2> PathMarker;

    std::string TargetName;
    float TargetMiles = 0;
    /// The radar's pointer: degrees from the nose to the target, positive to the right.
    std::optional<float> TargetBearing;
    /// On an approach, the runway on the scope: degrees from the nose to its direction, and the alignment bar's
    /// degrees off its line, positive when the line lies to the right.
    std::optional<float> RunwayBearing, LineOffset;
    /// The target's mark, in degrees from the middle of the view, while it shows within the view.
    std::optional<Vec2> TargetMark;
    /// The deck's landing aid: -1 when it gives no guidance, 0 high, 1 on the glide path, 2 low.
    int Lens = -1;

    std::string Message;
    /// The throttle lever on the panel, 0..1.
    float Throttle = 0;
    /// How far down the flaps lever stands, 0..1: only the full controls show it.
    std::optional<float> Flaps;
    bool GearDown = false;

    /// Reads the screen as it is now.
    static Sight Look();
};

} // namespace torvane
