#pragma once

#include <cstdint>

namespace torvane {

/// The game clock, which runs at `Scale` and stands still at 0, and the real-time clock beside it. Both advance only
/// when a frame is run, so a test drives them. All times are seconds.
class Time {
public:
    static constexpr float Step = 0.02f;
    /// A longer frame counts as this long in game time, so that a stall cannot snowball.
    static constexpr float LongestFrame = 1.0f / 3;

    /// Game time; during a physics step, the time of that step.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return stepping ? stepTime : frameTime; }
    static float SinceSceneLoad() { return static_cast<float>(Precise() - sceneLoadTime); }
    /// Game time covered by this frame, or `Step` during a physics step.
    static float Delta() { return stepping ? Step : frameDelta; }
    /// Game time covered by this frame, also during a physics step.
    static float FrameDelta() { return frameDelta; }

    static float Real() { return static_cast<float>(realTime); }
    static float RealDelta() { return realDelta; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }

    static bool InStep() { return stepping; }
    static std::uint64_t StepCount() { return stepCount; }
    static std::uint64_t FrameCount() { return frameCount; }
    /// How far the frame has gone past the last step, 0..1: drawing blends the last two steps by it.
    static float StepFraction() { return static_cast<float>((frameTime - stepTime) / Step); }

private:
    friend class Scene;
    static inline double frameTime = 0, stepTime = 0, realTime = 0, sceneLoadTime = 0;
    static inline float frameDelta = 0, realDelta = 0, scale = 1;
    static inline bool stepping = false;
    static inline std::uint64_t stepCount = 0, frameCount = 0;
};

} // namespace torvane
