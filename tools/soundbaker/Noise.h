#pragma once

#include "Signal.h"

#include <functional>
#include <random>
#include <string_view>

namespace torvane {

/// All the chance in one clip. It is seeded by the clip's name, so a bake repeats exactly and changing one clip
/// leaves the others alone. Every signal that it makes loops without a seam.
///
/// Each signal depends only on the name and its own arguments: C++ leaves open the order in which the terms of a mix
/// are evaluated.
class Noise {
public:
    explicit Noise(std::string_view name);

    /// The next number of the clip's own sequence.
    double Between(double low, double high);

    /// Noise between two frequencies, with an RMS of 1.
    Signal Band(double seconds, double low, double high) const;
    /// Sparse pops, `rate` a second and most of them faint, with an RMS of 1.
    Signal Crackle(double seconds, double rate, double low, double high) const;
    /// A curve that drifts around 1 about `rate` times a second, by `depth` on average, and repeats after `seconds`.
    std::function<double(double)> Drift(double seconds, double rate, double depth) const;

private:
    Noise Branch(double a, double b, double c) const;

    std::mt19937 generator;
    unsigned seed;
};

} // namespace torvane
