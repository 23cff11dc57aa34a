/*
 * Builds each note by adding partials and shaping the sum with envelopes, and hands out the
 * players by name. They share one signature, so those whose sound has a fixed length ignore the
 * held time, and only the strings and the drum use the noise. A note may outlast its held time,
 * and the caller has to mix the overlap.
 */
#include "Instruments.h"

#include "Tones.h"

#include <map>

namespace torvane {
namespace {

/// A soft, felted piano: two slightly stiff strings to a note, whose upper partials die first.
Signal Piano(double frequency, double seconds, Noise& /*noise*/) {
    constexpr double Damper = 0.7, Stiffness = 0.0002;
    const double length = seconds + Damper;
    // Low notes ring longer: the figure is 2.2 at 262 Hz and 1.1 two octaves higher.
    const double sustain = 2.2 * std::sqrt(262 / frequency);
    Signal note;
    for (int n = 1; n <= 9; ++n) {
        // Stiffness sharpens the upper partials, the ninth by about 0.8%.
        const double partial = frequency * n * std::sqrt(1 + Stiffness * n * n);
        const double strength = std::exp(-partial / 2600) / std::pow(n, 1.15);
        const double decay = sustain / std::pow(n, 0.7);
        // The two strings lie 0.08% apart and so beat slowly, about once in 3 s at 440 Hz. One
        // gets a quarter of the other's decay, which leaves a full start and a thin, lasting tail.
        note.Mix(0, (Sine(length, partial * 0.9996, decay / 4) + Sine(length, partial * 1.0004, decay)) * strength);
    }
    return note * Hold(0.006, seconds, Damper) * 0.6;
}

/// Nothing damps a harp string, so neighbouring notes overlap.
Signal Harp(double frequency, double /*seconds*/, Noise& /*noise*/) {
    constexpr double Length = 2.5, PluckedAt = 0.27;
    Signal note;
    // The sine weakens partials with a node near the plucking point: its size is 0.75 for the
    // first but 0.25 for the fourth.
    for (int n = 1; n <= 8; ++n)
        note.Mix(0, Sine(Length, frequency * n, 0.8 / std::pow(n, 0.8)) *
                        (std::sin(Tau / 2 * n * PluckedAt) / (n * std::sqrt(n))));
    return note * Hold(0.004, Length - 1, 1);
}

Signal Bell(double frequency, double /*seconds*/, Noise& /*noise*/) {
    constexpr double Length = 4;
    const Signal bar = Sine(Length, frequency, 1.1) + Sine(Length, 2 * frequency, 0.5) * 0.2 +
                       Sine(Length, 4 * frequency, 0.12) * 0.12;
    return bar * Hold(0.003, Length - 1.5, 1.5);
}

/// A section of three players, none quite in tune with the others.
Signal Strings(double frequency, double seconds, Noise& noise) {
    constexpr double Release = 1.1;
    Signal note;
    for (double detune : {0.9972, 1.0, 1.0031}) {
        // Every draw advances the clip's sequence, 13 times a player here, so changing their
        // number or order alters all the later notes of a piece.
        const double pitch = frequency * detune * noise.Between(0.9995, 1.0005);
        const double player = detune == 1 ? 0.5 : 0.25;
        for (int n = 1; n <= 12; ++n) {
            const double strength = player * std::exp(-pitch * n / 2000) / n;
            note.Mix(0, Sine(seconds + Release, pitch * n, INFINITY, noise.Between(0, 1)) * strength);
        }
    }
    return note * Hold(0.8, seconds - 0.2, Release + 0.2);
}

/// Brightens as the breath builds, and takes on a little vibrato when held.
Signal Horn(double frequency, double seconds, Noise& /*noise*/) {
    constexpr double Release = 0.25;
    // The depth of the vibrato depends on t, so Throb is made anew for each moment.
    const auto pitch = [=](double t) { return frequency * Throb(5, 0.003 * SmoothStep(t - 0.2))(t); };
    const Signal body = Glide(seconds + Release, pitch, {0.8, 0.4, 0.12});
    const Signal edge = Glide(seconds + Release, pitch, {0, 0.15, 0.22, 0.15, 0.08, 0.04, 0.02});
    return (body + edge * Strike(0.2, 2)) * Hold(0.06, seconds - 0.05, Release) * Settle(1, 0.7, 1);
}

Signal Bass(double frequency, double seconds, Noise& /*noise*/) {
    constexpr double Release = 0.15;
    return Tone(seconds + Release, frequency, {1, 0.45, 0.16, 0.05}) * Strike(0.025, 2.5) *
           Hold(0.025, seconds - 0.05, Release);
}

Signal Drum(double frequency, double /*seconds*/, Noise& noise) {
    constexpr double Length = 2.5;
    const Signal head = Sine(Length, frequency, 0.45) + Sine(Length, 1.5 * frequency, 0.3) * 0.5 +
                        Sine(Length, 1.98 * frequency, 0.2) * 0.3;
    // Band depends only on the clip and its arguments, so every stroke in a clip gets the same
    // noise.
    return (head + noise.Band(Length, 70, 700) * Strike(0.002, 0.04) * 0.3) * Hold(0.004, Length - 1, 1);
}

} // namespace

// Names must match exactly, capitals included.
Instrument FindInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> instruments = {
        {"piano", Piano}, {"harp", Harp}, {"bell", Bell}, {"strings", Strings},
        {"horn", Horn},   {"bass", Bass}, {"drum", Drum},
    };
    const auto found = instruments.find(name);
    return found == instruments.end() ? nullptr : found->second;
}

} // namespace torvane
