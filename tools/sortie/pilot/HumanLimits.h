#pragma once

namespace torvane {

/// What a player at a keyboard can do, which the human pilot keeps to. Seconds of the real-time clock, which the game's
/// keeps pace with since the pilot never pauses.
namespace HumanLimits {
/// From a picture on the screen to a player who knows what it shows.
constexpr float SeeingDelay = 0.3f;
/// Between two decisions: no more than five a second.
constexpr float ThinkingTime = 0.2f;
/// The shortest press of a key that a hand makes.
constexpr float ShortestPress = 0.06f;
} // namespace HumanLimits

} // namespace torvane
