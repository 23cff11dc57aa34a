/*
 * Holds the arithmetic on which the other sounds are built. Times become sample counts through one
 * rounding rule, and apart from Mix, which changes its own object, the operations return a new
 * signal.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace torvane {

std::size_t SamplesIn(double seconds) {
    return std::lround(seconds * SampleRate);
}
double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}
double ToDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double Signal::Peak() const {
    double peak = 0;
    for (double sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Signal::Rms() const {
    return std::sqrt(std::inner_product(Samples.begin(), Samples.end(), Samples.begin(), 0.0) / Samples.size());
}

// Grows the signal with silence where needed and never shortens it. `at` must not be negative, and
// `other` must be another object, because the resize would change its length too.
Signal& Signal::Mix(double at, const Signal& other) {
    const std::size_t start = SamplesIn(at);
    Samples.resize(std::max(Samples.size(), start + other.Samples.size()));
    for (std::size_t i = 0; i < other.Samples.size(); ++i) Samples[start + i] += other.Samples[i];
    return *this;
}

// Needs at least one sample that is not 0, as silence has no level to divide by.
Signal Signal::Normalised() const {
    return *this * (1 / Rms());
}

Signal Signal::Ended(double seconds, double fade) const {
    Signal cut = *this;
    cut.Samples.resize(SamplesIn(seconds));
    // The gain is 1 until `fade` seconds before the end, 0.5 halfway through the fade and 0 at the
    // end.
    return cut * [=](double t) { return 0.5 - 0.5 * std::cos(Tau / 2 * std::min(1.0, (seconds - t) / fade)); };
}

Signal Signal::Wrapped(double seconds) const {
    Signal loop = Silence(seconds);
    // With a loop of 10 s, a sample at 12.5 s is added to the one at 2.5 s.
    for (std::size_t i = 0; i < Samples.size(); ++i) loop.Samples[i % loop.Samples.size()] += Samples[i];
    return loop;
}

Signal Signal::Saturated(double ceiling) const {
    Signal rounded = *this;
    for (double& sample : rounded.Samples) sample = ceiling * std::tanh(sample / ceiling);
    return rounded;
}

Signal operator+(Signal a, const Signal& b) {
    return a.Mix(0, b);
}

Signal operator*(Signal signal, double gain) {
    for (double& sample : signal.Samples) sample *= gain;
    return signal;
}

} // namespace torvane
