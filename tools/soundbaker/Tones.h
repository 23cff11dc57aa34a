#pragma once

#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace torvane {

/// A sine that falls to 1/e in `decay` seconds; `phase` is in turns.
Signal Sine(double seconds, double frequency, double decay = INFINITY, double phase = 0);

/// A tone whose pitch follows a curve, with the given strength for each harmonic.
template <std::invocable<double> Curve>
Signal Glide(double seconds, Curve frequency, std::initializer_list<double> harmonics = {1}) {
    double phase = 0;
    Signal tone = Signal::Silence(seconds);
    for (std::size_t i = 0; i < tone.Samples.size(); ++i) {
        for (int n = 1; double strength : harmonics) tone.Samples[i] += strength * std::sin(n++ * phase);
        phase += Tau * frequency(double(i) / SampleRate) / SampleRate;
    }
    return tone;
}

/// A steady tone. It loops when it holds a whole number of cycles.
inline Signal Tone(double seconds, double frequency, std::initializer_list<double> harmonics) {
    return Glide(
        seconds, [=](double) { return frequency; }, harmonics);
}

inline double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// The curve of something hit: up in `attack` seconds, then down to 1/e every `decay` seconds.
inline auto Strike(double attack, double decay) {
    return [=](double t) { return SmoothStep(t / attack) * std::exp(-t / decay); };
}

/// The curve of something held: up in `attack` seconds, and from `end` down in `release` seconds.
inline auto Hold(double attack, double end, double release) {
    return [=](double t) { return SmoothStep(t / attack) * (1 - SmoothStep((t - end) / release)); };
}

/// A curve that settles from one value towards another.
inline auto Settle(double from, double to, double seconds) {
    return [=](double t) { return to + (from - to) * std::exp(-t / seconds); };
}

/// A curve that swings around 1.
inline auto Throb(double frequency, double depth) {
    return [=](double t) { return 1 + depth * std::sin(Tau * frequency * t); };
}

} // namespace torvane
