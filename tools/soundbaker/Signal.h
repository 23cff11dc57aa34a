#pragma once

#include <concepts>
#include <cstddef>
#include <numbers>
#include <vector>

namespace torvane {

constexpr int SampleRate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

std::size_t SamplesIn(double seconds);
double FromDecibels(double decibels);
double ToDecibels(double amplitude);

/// One channel of sound. Times are in seconds and frequencies in hertz. `+` mixes two signals from their starts;
/// `*` scales one by a number or by a curve, which is any function of time.
struct Signal {
    std::vector<double> Samples;

    static Signal Silence(double seconds) { return {std::vector<double>(SamplesIn(seconds))}; }

    double Seconds() const { return double(Samples.size()) / SampleRate; }
    double Peak() const;
    double Rms() const;

    /// Adds `other` from time `at`, growing to hold it.
    Signal& Mix(double at, const Signal& other);
    /// Scaled to an RMS of 1.
    Signal Normalised() const;
    /// Cut or padded to a length, dying away over its last `fade` seconds.
    Signal Ended(double seconds, double fade) const;
    /// A loop of the given length: whatever rings past the end is heard over the start.
    Signal Wrapped(double seconds) const;
    /// Peaks rounded off, so that none exceeds `ceiling`.
    Signal Saturated(double ceiling) const;
};

Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, double gain);

template <std::invocable<double> Curve>
Signal operator*(Signal signal, Curve curve) {
    for (std::size_t i = 0; i < signal.Samples.size(); ++i) signal.Samples[i] *= curve(double(i) / SampleRate);
    return signal;
}

} // namespace torvane
