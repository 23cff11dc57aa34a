#pragma once

namespace torvane {

/// A start pose relative to a runway's approach point. Angles are degrees, lengths metres.
struct ChallengerRelativePosition {
    bool startFling = false; ///< In flight, not on the ground.
    /// From the point's forward direction to the direction of the start.
    float positionAngle = 0;
    float distance = 0;
    /// The heading, counted from the reverse of the point's own.
    float directionAngle = 0;
    float altitude = 0;
};

} // namespace torvane
