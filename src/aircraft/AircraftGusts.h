#pragma once

namespace torvane {

/// The wind's gusts as the pilot feels them: a random nudge on the stick that changes every so often, and the sum of
/// those nudges over the last few seconds, which the tilt mode takes as drift. A part of `Aircraft`.
class AircraftGusts {
public:
    static constexpr float DriftSeconds = 5; ///< How long the nudges are summed before the drift starts again.

    float deltaX = 0, deltaY = 0;   ///< The present gust, in stick units.
    float deltaXX = 0, deltaYY = 0; ///< The gusts summed since the drift last started again.

    /// `longest` is the longest gust in seconds, and `strength` the most that one adds to the stick.
    void Update(float longest, float strength, float dt);

private:
    float raffica = 0;   ///< What is left of the present gust, s.
    float resetTime = 0; ///< What is left until the drift starts again, s.
};

} // namespace torvane
