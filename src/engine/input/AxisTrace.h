#pragma once

#include <vector>

namespace torvane {

/// The path of a key axis over the last frames, on the input clock (seconds): straight between its knots, and a
/// jump where two knots share a time. It lets a physics step take the axis as it was over the real time that the
/// step stands for, so that the answer to a key follows how long it was held, whatever the frame rate.
class AxisTrace {
public:
    float Last() const { return knots.back().Value; }
    /// Moves towards `goal` at `rate` a second from the last knot until `until`, and holds it once there.
    void RampUntil(double until, float goal, float rate);
    /// At the time of the last knot.
    void JumpTo(float value);
    /// Forgets the path before `time`.
    void ForgetBefore(double time);
    /// The mean value over `from`..`to`, within the span that the trace holds.
    float MeanBetween(double from, double to) const;

private:
    struct Knot {
        double Time;
        float Value;
    };
    std::vector<Knot> knots{{0, 0}};

    float ValueAt(double time) const;
};

} // namespace torvane
