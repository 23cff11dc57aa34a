#pragma once

#include <string>
#include <vector>

namespace torvane {

class ThrowawayGame;

/// What a tap of a flight key does, from level flight at 250 kn and 5,000 ft in still air.
struct KeyTap {
    const char* Axis; ///< "roll", "pitch" or "yaw".
    float TapSeconds;
    float Degrees;       ///< The change of bank, pitch or heading, once it has settled.
    float SettleSeconds; ///< From the release until the angle moves by less than a degree a second.

    std::string Json(const std::string& aircraft) const;
};

/// Taps each flight key for a set of lengths, from the shortest to the longest, on the type `aircraft`, at `fps` frames
/// a second. Each tap begins and ends part-way through a frame, as a hand's does.
std::vector<KeyTap> TapFlightKeys(ThrowawayGame& game, const std::string& aircraft, float fps = 50);

} // namespace torvane
