/*
 * Makes repeatable noise from a name. Between steps through the clip's own sequence, while the
 * other signals each draw from a fresh generator made by Branch, so neither their order nor their
 * number disturbs anything else. Bands and crackles are filtered as loops and levelled last.
 */
#include "Noise.h"

#include "Filters.h"
#include "Tones.h"

#include <fmt/format.h>

namespace torvane {
namespace {

/// Filters two turns of a loop and keeps the second, in which the filter has settled.
Signal BandOfLoop(const Signal& loop, double low, double high) {
    Signal twice = BandPass(Signal(loop).Mix(loop.Seconds(), loop), low, high);
    twice.Samples.erase(twice.Samples.begin(), twice.Samples.begin() + std::ptrdiff_t(loop.Samples.size()));
    return twice.Normalised();
}

} // namespace

Noise::Noise(std::string_view name) {
    std::seed_seq letters(name.begin(), name.end());
    generator.seed(letters);
    // Kept apart from the generator, so that a branch does not depend on how many numbers have
    // been drawn.
    seed = generator();
}

// The standard distributions differ between libraries; the generator itself does not.
double Noise::Between(double low, double high) {
    return std::lerp(low, high, double(generator()) / std::mt19937::max());
}

Noise Noise::Branch(double a, double b, double c) const {
    return Noise(fmt::format("{} {} {} {}", seed, a, b, c));
}

Signal Noise::Band(double seconds, double low, double high) const {
    Noise branch = Branch(seconds, low, high);
    Signal white = Signal::Silence(seconds);
    for (double& sample : white.Samples) sample = branch.Between(-1, 1);
    return BandOfLoop(white, low, high);
}

Signal Noise::Crackle(double seconds, double rate, double low, double high) const {
    Noise branch = Branch(rate, low, high);
    Signal pops = Signal::Silence(seconds);
    // Each sample has a chance of `rate` in SampleRate of being a pop. Cubing keeps the sign but
    // makes 0.5 only 0.125.
    for (double& sample : pops.Samples)
        if (branch.Between(0, SampleRate) < rate) sample = std::pow(branch.Between(-1, 1), 3);
    return BandOfLoop(pops, low, high);
}

std::function<double(double)> Noise::Drift(double seconds, double rate, double depth) const {
    Noise branch = Branch(seconds, rate, depth);
    std::vector<double> knots(std::max(2L, std::lround(seconds * rate)));
    for (double& knot : knots) knot = 1 + 2 * depth * branch.Between(-1, 1);
    return [=](double t) {
        // The last knot leads back to the first: with 30 knots over 20 s, t = 19.5 lies a quarter
        // of the way from knot 29 to knot 0.
        const double place = t / seconds * knots.size();
        const auto knot = std::size_t(place);
        return std::lerp(knots[knot % knots.size()], knots[(knot + 1) % knots.size()], SmoothStep(place - knot));
    };
}

} // namespace torvane
