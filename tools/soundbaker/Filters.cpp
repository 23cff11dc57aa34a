/*
 * Shapes sound one sample at a time. The filters keep their memory in Crossover, the reverberation
 * in Delay rings; both start silent in each call and must see the samples in order. Reverb
 * lengthens its input, smears it through Diffused and then circulates it through ten delay lines
 * of different lengths.
 */
#include "Filters.h"

#include <cmath>

namespace torvane {
namespace {

/// A Butterworth state-variable filter, which yields both of its bands at once.
class Crossover {
public:
    struct Bands {
        double Low, High;
    };

    explicit Crossover(double corner) : gain(std::tan(Tau / 2 * corner / SampleRate)) {}

    Bands Split(double input) {
        const double feedback = std::numbers::sqrt2 + gain;
        // Solves for the high band with this sample's own feedback included, so the loop holds no
        // extra delay.
        const double high = (input - feedback * first - second) / (1 + gain * feedback);
        const double band = gain * high + first;
        const double low = gain * band + second;
        // The state moves on only after both bands have been worked out from its old values.
        first = band + gain * high;
        second = low + gain * band;
        return {low, high};
    }

private:
    double gain, first = 0, second = 0;
};

// `head` marks the oldest sample, which Push overwrites, so callers read Oldest first. The time
// must come to at least one sample.
class Delay {
public:
    explicit Delay(double seconds) : ring(SamplesIn(seconds)) {}

    double Oldest() const { return ring[head]; }
    void Push(double sample) {
        ring[head] = sample;
        if (++head == ring.size()) head = 0;
    }

private:
    std::vector<double> ring;
    std::size_t head = 0;
};

/// Smears transients through all-pass filters, so that a reverberation starts dense and does not flutter.
Signal Diffused(Signal signal, double size) {
    constexpr double Feedback = 0.65;
    for (double seconds : {0.0047, 0.0083, 0.0127, 0.0211}) {
        Delay delay(seconds * size);
        for (double& sample : signal.Samples) {
            // Using the same factor forwards and backwards leaves the level of every frequency
            // alone and spreads only its timing.
            const double stored = sample + Feedback * delay.Oldest();
            sample = delay.Oldest() - Feedback * stored;
            delay.Push(stored);
        }
    }
    return signal;
}

} // namespace

Signal LowPass(Signal signal, double corner) {
    Crossover filter(corner);
    for (double& sample : signal.Samples) sample = filter.Split(sample).Low;
    return signal;
}

Signal HighPass(Signal signal, double corner) {
    Crossover filter(corner);
    for (double& sample : signal.Samples) sample = filter.Split(sample).High;
    return signal;
}

Signal BandPass(const Signal& signal, double low, double high) {
    return LowPass(LowPass(HighPass(HighPass(signal, low), low), high), high);
}

// A feedback delay network: every path is reflected into all the others, losing level and treble on each trip.
Signal Reverb(Signal signal, double decay, double size) {
    constexpr double Brightness = 0.6;
    struct Path {
        Delay Line;
        double Loss, Heard = 0;
    };
    std::vector<Path> paths;
    // Longer lines lose more on each trip, so that all fade together: with a decay of 3 s and size
    // 1, the 0.0371 s line loses 0.74 dB a trip.
    for (double seconds : {0.0371, 0.0437, 0.0533, 0.0619, 0.0731, 0.0839, 0.0971, 0.1093, 0.1277, 0.1489})
        paths.push_back({Delay(seconds * size), FromDecibels(-60 * seconds * size / decay)});

    signal = Diffused(signal + Signal::Silence(signal.Seconds() + 1.5 * decay), size);
    for (double& sample : signal.Samples) {
        double sum = 0;
        for (Path& path : paths) {
            path.Heard += Brightness * (path.Line.Oldest() * path.Loss - path.Heard);
            sum += path.Heard;
        }
        double input = sample;
        for (Path& path : paths) {
            // Taking twice the mean from every path keeps their total energy, so only the loss and
            // the treble filter drain it. The sum must be complete before the first push.
            path.Line.Push(input + path.Heard - 2 * sum / paths.size());
            input = -input;
        }
        sample = sum / std::sqrt(paths.size());
    }
    return signal;
}

} // namespace torvane
