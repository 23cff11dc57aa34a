/*
 * Makes a decaying sine by multiplying a complex number by one fixed step per sample; infinite
 * decay keeps its length at 1.
 */
#include "Tones.h"

#include <complex>

namespace torvane {

Signal Sine(double seconds, double frequency, double decay, double phase) {
    const auto step = std::polar(std::exp(-1 / (decay * SampleRate)), Tau * frequency / SampleRate);
    auto rotor = std::polar(1.0, Tau * phase);
    Signal sine = Signal::Silence(seconds);
    for (double& sample : sine.Samples) {
        sample = rotor.imag();
        rotor *= step;
    }
    return sine;
}

} // namespace torvane
